#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One thing that a rebirth takes.
struct BornItem {
    Number itemId = unset;
    int needCount = 0;

    AMF_FIELDS(itemId, needCount)
};

} // namespace kordane
