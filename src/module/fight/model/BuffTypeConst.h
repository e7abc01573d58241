/*
 * Gives the icon keys as compile-time string views; a key cannot be derived from its constant's
 * name, as `ADD_LIFE` with the value "addBloodI" shows, so callers should go through the
 * constants.
 */
#pragma once

#include <string_view>

namespace kordane {

/// The icons that jutsus leave on a card.
struct BuffTypeConst {
    static constexpr std::string_view ADD_ATTACK = "addAtackI";
    static constexpr std::string_view ADD_LIFE = "addBloodI";
    static constexpr std::string_view ADD_DEFENCE = "addDefenceI";
    static constexpr std::string_view SHARE_LIFE_FRONT = "shareHurtI";
    static constexpr std::string_view REBOUND = "rebornI";
    static constexpr std::string_view BREAK_DEFENCE = "breakDefenceI";
    static constexpr std::string_view PRAY = "prayI";
    static constexpr std::string_view DEAD_COURSE = "deadcurseI";
};

} // namespace kordane
