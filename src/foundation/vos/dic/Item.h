#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// What everything with a picture has in common: heroes, monsters, equipment, props and materials.
struct Item {
    Number id = unset;
    int itemId = 0;
    Number groupId = unset; ///< see ItemConst
    Number classId = unset;
    int star = 0; ///< 1 to 6
    int levelTypeId = 0;
    std::string name;
    std::string description;
    std::string icon; ///< the small picture, in the interface atlas
    std::string pic;  ///< the large picture, a file of its own
    int price = 0;
    int orders = 0;
    int quality = 0;
    int stage = 0; ///< 1 to 3
    int isCanStage = 0;
    int oriLife = 0;
    int oriAttack = 0;
    int oriDefense = 0;
    int modLife = 0;
    int modAttack = 0;
    int modDefense = 0;
    int status = 0;

    AMF_FIELDS(id, itemId, groupId, classId, star, levelTypeId, name, description, icon, pic, price, orders, quality,
               stage, isCanStage, oriLife, oriAttack, oriDefense, modLife, modAttack, modDefense, status)
};

} // namespace kordane
