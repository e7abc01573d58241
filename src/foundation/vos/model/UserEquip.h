#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One piece of equipment that the player owns.
struct UserEquip {
    Number id = unset;
    Number userId = unset;
    Number userHeroId = unset; ///< the hero wearing it
    Number heroId = unset;
    int levelTypeId = 0;
    Number itemId = unset;
    Number groupId = unset;
    Number equipId = unset;
    int equipType = 0;  ///< see EquipTypeConst
    int equipValue = 0; ///< what it adds to its stat
    int level = 0;
    int star = 0;
    int isUsed = 0; ///< non-zero while worn
    Number createdAt = unset;
    int nextEquipValue = 0; ///< after the next strengthening
    int nextPayType = 0;
    int nextMoney = 0;     ///< gold for the next strengthening
    bool selected = false; ///< set by the client: ticked in a list
    int levelUpRate = 0;   ///< above 0 when a VIP bonus applies

    AMF_FIELDS(id, userId, userHeroId, heroId, levelTypeId, itemId, groupId, equipId, equipType, equipValue, level,
               star, isUsed, createdAt, nextEquipValue, nextPayType, nextMoney, selected, levelUpRate)
};

} // namespace kordane
