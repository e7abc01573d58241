#pragma once

#include <array>
#include <string_view>

namespace kordane {

/// The types of equipment, by the stat that each adds to.
struct EquipTypeConst {
    static constexpr int EQUIP_TYPE_ATTACK = 1;  ///< weapons
    static constexpr int EQUIP_TYPE_DEFENSE = 2; ///< clothes
    static constexpr int EQUIP_TYPE_LIFE = 3;    ///< talismans

    static constexpr std::array<std::string_view, 4> TYPE_DESC{"", "攻击", "防御", "生命"};

    /// The label of the type's stat; empty for an unknown type.
    static constexpr std::string_view typeDesc(int type) {
        return type >= EQUIP_TYPE_ATTACK && type <= EQUIP_TYPE_LIFE ? TYPE_DESC.at(static_cast<size_t>(type)) : "";
    }
};

} // namespace kordane
