#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The definition of an enemy.
struct Monster {
    Number id = unset;
    Number groupId = unset;
    Number classId = unset;
    Number itemId = unset; ///< the row with its picture and star
    int life = 0;
    int defense = 0;
    int attack = 0;
    int chakra = 0;
    int hit = 0;
    int dodge = 0;
    int critical = 0;
    int soft = 0;
    std::string actJutsuElement; ///< as of a hero
    Number actJutsuId = unset;
    Number passJutsuId = unset;
    Number leadJutsuId = unset;
    std::string actJutsuName;
    std::string leadJutsuName;
    int orders = 0;
    int status = 0;
    std::vector<amf::Value> jutsus;
    int heroType = 0; ///< as of a hero
    uint32_t stage = 0;
    int position = 0;
    amf::Value jutsusMap;

    AMF_FIELDS(id, groupId, classId, itemId, life, defense, attack, chakra, hit, dodge, critical, soft, actJutsuElement,
               actJutsuId, passJutsuId, leadJutsuId, actJutsuName, leadJutsuName, orders, status, jutsus, heroType,
               stage, position, jutsusMap)
};

} // namespace kordane
