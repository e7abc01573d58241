#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The player's account, wallet and progress.
struct UserBase {
    Number id = unset;
    Number userId = unset;
    Number heroId = unset;
    std::string name;
    int goldMoney = 0; ///< gold
    int gameMoney = 0; ///< crystals
    int repute = 0;    ///< the arena's currency
    int level = 0;
    int vipLevel = 0;
    int element = 0; ///< 1 water, 2 fire, 3 earth, 4 wind, 5 thunder
    int life = 0;
    int defense = 0;
    int attack = 0;
    int energy = 0;
    int maxEnergy = 0;
    int power = 0;
    int curExp = 0;  ///< within the level
    int nextExp = 0; ///< completes the level
    int totalExp = 0;
    uint32_t fightPosCount = 3;
    std::string checkUpdate;
    Number createdAt = unset;
    Number updatedAt = unset;
    Number lastEnergyTime = unset; ///< when the last energy point came
    int isRobot = 0;
    int isUpdated = 0;
    int friendCount = 0;
    int maxFriendCount = 0;
    int guideStep = 0; ///< 0 once the guide is done
    Number loginAt = unset;
    int serverId = 0;
    int isFirstShop = 0;

    AMF_FIELDS(id, userId, heroId, name, goldMoney, gameMoney, repute, level, vipLevel, element, life, defense, attack,
               energy, maxEnergy, power, curExp, nextExp, totalExp, fightPosCount, checkUpdate, createdAt, updatedAt,
               lastEnergyTime, isRobot, isUpdated, friendCount, maxFriendCount, guideStep, loginAt, serverId,
               isFirstShop)
};

} // namespace kordane
