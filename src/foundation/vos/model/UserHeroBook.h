#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The handbook entry of a hero that the player has owned.
struct UserHeroBook {
    Number id = unset;
    Number userId = unset;
    Number groupId = unset;
    Number classId = unset;
    Number heroId = unset;
    Number createdAt = unset;
    int status = 0;

    AMF_FIELDS(id, userId, groupId, classId, heroId, createdAt, status)
};

} // namespace kordane
