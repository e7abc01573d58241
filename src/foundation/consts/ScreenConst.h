/*
 * Keeps the screen ids as compile-time constants next to one piece of mutable state, the id of the
 * current screen. That state is shared by whatever reads `ins()` in the same scope, whereas the
 * constants need no instance.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Scope.h"

namespace kordane {

/// The ids of the root's screens, and which of them is shown.
struct ScreenConst {
    static constexpr std::string_view SCREEN_HOME = "sHome";
    static constexpr std::string_view SCREEN_HERO_CAMP = "sHeroCamp";
    static constexpr std::string_view SCREEN_EQUIP = "sEquip";
    static constexpr std::string_view SCREEN_INFO_ROOM = "sInfoRoom";
    static constexpr std::string_view SCREEN_HERO_ROAD = "sHeroRoad";
    static constexpr std::string_view SCREEN_TRIALS = "sTrials";
    static constexpr std::string_view SCREEN_PVP = "sPvp";
    static constexpr std::string_view SCREEN_SHOP = "sShop";
    static constexpr std::string_view SCREEN_MORE = "sMore";
    static constexpr std::string_view SCREEN_FIGHT = "sFight";
    static constexpr std::string_view SCREEN_HERO_TEAM = "sHeroTeam";
    static constexpr std::string_view SCREEN_HERO_DETAIL = "sHeroDetail";
    static constexpr std::string_view SCREEN_TEST = "sTest";

    static constexpr std::string_view BACK{}; ///< in place of an id: the screen before

    static ScreenConst& ins() { return Scope::get<ScreenConst>(); }

    // Empty until a screen is first set. It owns its text, so it stays valid after the event that
    // carried the id as a view is gone.
    std::string currentScreen;
};

} // namespace kordane
