#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One unit of reward.
struct AwardItem {
    Number id = unset;
    std::string description;
    std::string name;
    Number groupId = unset; ///< decides what it does; see ItemConst
    Number itemId = unset;  ///< the item or hero row shown
    amf::Value obj;         ///< what it grants: a UserHero, UserEquip, UserSoul or UserPack
    int minCount = 0;
    int maxCount = 0;
    int percent = 0;
    int status = 0;
    uint32_t displayCount = 0; ///< the amount granted
    int defaultLevel = 0;
    int classId = 0;

    AMF_FIELDS(id, description, name, groupId, itemId, obj, minCount, maxCount, percent, status, displayCount,
               defaultLevel, classId)
};

} // namespace kordane
