#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A stack of rebirth material, carried by a `UserPack`.
struct UserReborn {
    Number id = unset;
    Number userId = unset;
    Number groupId = unset;
    Number itemId = unset;
    Number classId = unset;
    int star = 0;
    int number = 0;
    Number createdAt = unset;

    AMF_FIELDS(id, userId, groupId, itemId, classId, star, number, createdAt)
};

} // namespace kordane
