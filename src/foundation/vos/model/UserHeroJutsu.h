#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A jutsu that a hero has learnt. The client only carries it.
struct UserHeroJutsu {
    Number id = unset;
    Number userId = unset;
    Number userHeroId = unset;
    Number levelTypeId = unset;
    Number heroId = unset;
    Number classId = unset;
    Number jutsuId = unset;
    int type = 0;
    int star = 0;
    int level = 0;
    int createdAt = 0;

    AMF_FIELDS(id, userId, userHeroId, levelTypeId, heroId, classId, jutsuId, type, star, level, createdAt)
};

} // namespace kordane
