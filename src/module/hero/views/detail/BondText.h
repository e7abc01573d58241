#pragma once

#include <string>
#include <vector>

#include "component/detail/CardBlock.h"
#include "foundation/utils/Bonds.h"
#include "platform/display/Geometry.h"
#include "platform/text/Markup.h"

namespace kordane {

inline constexpr Color BOND_IDLE = 0x444444;

/// The bond's name as rich text, lit while the bond is active.
inline std::string bondNameMarkup(const Bond& bond) {
    return colouredMarkup(bond.row->name, bond.active ? TEXT_CYAN : BOND_IDLE);
}

/// A paragraph for each bond, with its members and what it gives.
inline std::string bondsMarkup(const std::vector<Bond>& bonds) {
    std::string markup;
    for (const Bond& bond : bonds) {
        markup += "<p>" + bondNameMarkup(bond) + "      当  ";
        for (const auto& member : bond.members) {
            markup += colouredMarkup(member.name + "、", member.present ? BLACK : BOND_IDLE);
        }
        markup += " " + escapeMarkup(bondTail(bond.row->description)) + "</p>";
    }
    return bonds.empty() ? "无" : markup;
}

/// The names alone, in one line.
inline std::string bondNamesMarkup(const std::vector<Bond>& bonds) {
    std::string markup;
    for (const Bond& bond : bonds) markup += bondNameMarkup(bond) + "    ";
    return bonds.empty() ? "无" : markup;
}

} // namespace kordane
