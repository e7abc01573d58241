#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A stack of jutsu cards. The client only carries it.
struct UserJutsu {
    Number id = unset;
    Number userId = unset;
    Number jutsuId = unset;
    Number levelTypeId = unset;
    int type = 0;
    int star = 0;
    int number = 0;
    int level = 0;
    Number createdAt = unset;
    bool selected = false;

    AMF_FIELDS(id, userId, jutsuId, levelTypeId, type, star, number, level, createdAt, selected)
};

} // namespace kordane
