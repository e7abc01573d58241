#pragma once

#include <string>
#include <string_view>

#include "foundation/consts/GameConst.h"

namespace kordane {

/// The texture key of the tag that names a line-up position's role.
inline std::string_view positionMark(int position) {
    if (position == GameConst::CAPTAIN_POSITION) return "fightLeadIcon";
    if (position == GameConst::PARTNER_POSITION) return "friendLeadIcon";
    return position <= GameConst::LAST_FRONT_POSITION ? "front" : "backUpIcon";
}

/// Where one of the player's own heroes stands, in words.
inline std::string positionText(int position) {
    if (position >= GameConst::PARTNER_POSITION) return "队长位";
    return (position <= GameConst::LAST_FRONT_POSITION ? "前排" : "后排援军") + std::to_string(position) + "号位";
}

} // namespace kordane
