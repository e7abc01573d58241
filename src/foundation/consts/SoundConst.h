/*
 * Gives each interface sound one spelling as a compile-time view, so that a mistyped constant
 * fails to build instead of asking for a sound that does not exist.
 */
#pragma once

#include <string_view>

namespace kordane {

/// The names of the interface sounds.
struct SoundConst {
    static constexpr std::string_view BUBBLE = "bubble";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view CRITICAL = "critical";
    static constexpr std::string_view HIDE = "hide";
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HPUP = "hpup";
    static constexpr std::string_view FIGHT = "fight";
    static constexpr std::string_view JUTSU = "jutsu";
};

} // namespace kordane
