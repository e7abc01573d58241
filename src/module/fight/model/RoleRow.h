#pragma once

#include <string>

#include "foundation/vos/dic/Item.h"

namespace kordane {

/// What the battle needs of a combatant's dictionary row, be that a hero's or a monster's. Empty for an unknown id.
struct RoleRow {
    static RoleRow of(bool isHero, Number roleId);

    /// The name under which it casts a jutsu; empty where it has none.
    std::string jutsuName(Number jutsuId) const;

    Ref<Item> item;
    int heroType = 0;
    std::string actJutsuElement;
    std::string actJutsuName;
    std::string passJutsuName;
    std::string leadJutsuName;
};

} // namespace kordane
