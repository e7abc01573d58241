#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The definition of a piece of equipment.
struct Equip {
    Number id = unset;
    std::string name;
    std::string description;
    int groupId = 0;
    int itemId = 0;
    int classId = 0;
    int equipType = 0; ///< see EquipTypeConst
    int orders = 0;
    int status = 0;
    bool owned = false; ///< set by the client: the player has owned it

    AMF_FIELDS(id, name, description, groupId, itemId, classId, equipType, orders, status, owned)
};

} // namespace kordane
