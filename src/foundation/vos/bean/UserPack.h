#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One entry of the storage.
struct UserPack {
    Number userId = unset;
    Number groupId = unset; ///< see ItemConst
    Number itemId = unset;
    Number classId = unset;
    uint32_t number = 0;
    amf::Value obj; ///< the entry's own record: a UserReborn for rebirth material

    AMF_FIELDS(userId, groupId, itemId, classId, number, obj)
};

} // namespace kordane
