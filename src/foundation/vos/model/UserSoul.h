#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A stack of souls of one hero.
struct UserSoul {
    Number id = unset;
    Number userId = unset;
    Number heroId = unset; ///< the hero that they hire
    Number groupId = unset;
    Number itemId = unset;
    int classId = 0;
    int star = 0;
    int number = 0;
    int createdAt = 0;

    AMF_FIELDS(id, userId, heroId, groupId, itemId, classId, star, number, createdAt)
};

} // namespace kordane
