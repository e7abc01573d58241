#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A bond that the player has. The server also sends its itemId, itemType and level, which the client does not take.
struct UserSkill {
    int id = 0;
    Number userId = unset;
    int createdAt = 0;

    AMF_FIELDS(id, userId, createdAt)
};

} // namespace kordane
