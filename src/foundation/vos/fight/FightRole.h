#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One combatant of a fight record.
struct FightRole {
    int key = 0; ///< unique within the record; actions name combatants by it
    int sides = 0;
    int round = 0;
    int roleType = 0;      ///< see RoleTypeConst
    Number roleId = unset; ///< a hero or monster row
    int position = 0;      ///< 1 to 8
    int beginLife = 0;     ///< what the life bar measures against
    int beginAttack = 0;
    int beginDefense = 0;
    int hurt = 0;
    int life = 0; ///< at the start of the fight
    int defense = 0;
    int attack = 0;
    int chakra = 0;
    int hit = 0;
    int dodge = 0;
    int critical = 0;
    int soft = 0;
    std::vector<amf::Value> jutsus;
    amf::Value usedJutsuMap;
    amf::Value usedBuffJutsuMap;
    uint32_t stage = 0;
    amf::Value jutsusMap;
    bool selfSide = false; ///< set by the client: fights for the player
    int roleDetailType = 0;

    AMF_FIELDS(key, sides, round, roleType, roleId, position, beginLife, beginAttack, beginDefense, hurt, life, defense,
               attack, chakra, hit, dodge, critical, soft, jutsus, usedJutsuMap, usedBuffJutsuMap, stage, jutsusMap,
               selfSide, roleDetailType)
};

} // namespace kordane
