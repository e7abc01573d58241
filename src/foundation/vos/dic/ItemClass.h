#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A class of heroes: one ninja through all stages.
struct ItemClass {
    Number id = unset;
    std::string name;
    int star = 0;
    std::string description;
    int orders = 0;
    int maxStage = 0;
    int status = 0;

    AMF_FIELDS(id, name, star, description, orders, maxStage, status)
};

} // namespace kordane
