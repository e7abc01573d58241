#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A bond between heroes.
struct Skill {
    Number id = unset;
    std::string name;
    std::string description;
    std::string itemClassIds; ///< separated by ";"; the bond counts when all are in the line-up
    int addType = 0;          ///< 1 attack, 2 defense, 3 life
    int addValue = 0;         ///< in millionths
    int status = 0;

    AMF_FIELDS(id, name, description, itemClassIds, addType, addValue, status)
};

} // namespace kordane
