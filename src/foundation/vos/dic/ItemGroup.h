#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A group of items.
struct ItemGroup {
    int id = 0;
    std::string name;
    int orders = 0;
    int maxStar = 0;
    int status = 0;
    std::string icon;

    AMF_FIELDS(id, name, orders, maxStar, status, icon)
};

} // namespace kordane
