#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The acting side of an action.
struct From {
    uint32_t key = 0;
    int hp = 0;
    int leftHp = 0;
    uint32_t pos = 0;

    AMF_FIELDS(key, hp, leftHp, pos)
};

} // namespace kordane
