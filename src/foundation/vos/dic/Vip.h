#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One VIP level.
struct Vip {
    Number id = unset;
    int level = 0;
    int inputMoneyBegin = 0;
    int inputMoneyEnd = 0;
    std::string description;
    std::string name;
    int shopDiscount = 0; ///< the price factor in millionths
    int bossGateCount = 0;
    std::string levelupHeroXp;
    int levelupHeroPercent = 0;
    std::string levelupEquipLevel;
    int levelupEquipPercent = 0;
    int pvpFightCount = 0; ///< extra arena fights a day
    int friendCount = 0;   ///< extra friends
    int status = 0;
    int secretShopRefreshSecond = 0;

    AMF_FIELDS(id, level, inputMoneyBegin, inputMoneyEnd, description, name, shopDiscount, bossGateCount, levelupHeroXp,
               levelupHeroPercent, levelupEquipLevel, levelupEquipPercent, pvpFightCount, friendCount, status,
               secretShopRefreshSecond)
};

} // namespace kordane
