#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// What an action did to one combatant.
struct Target {
    uint32_t key = 0;
    bool miss = false; ///< it dodged
    bool hited = false;
    int hp = 0;          ///< the damage dealt or the life restored
    uint32_t leftHp = 0; ///< its life afterwards
    uint32_t defense = 0;
    int attack = 0;
    bool critical = false;
    bool elementDown = false;
    std::vector<amf::Value> actions;
    uint32_t type = 0; ///< 0 plain, 5 shared hurt, 6 rebound, 10 stolen life, 11 dead curse
    uint32_t pos = 0;  ///< its slot; of a move, the destination

    AMF_FIELDS(key, miss, hited, hp, leftHp, defense, attack, critical, elementDown, actions, type, pos)
};

} // namespace kordane
