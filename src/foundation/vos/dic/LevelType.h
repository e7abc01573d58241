#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A level cap that heroes and equipment point to.
struct LevelType {
    int id = 0;
    std::string name;
    std::string description;
    int maxLevel = 0;
    int status = 0;

    AMF_FIELDS(id, name, description, maxLevel, status)
};

} // namespace kordane
