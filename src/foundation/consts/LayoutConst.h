#pragma once

namespace kordane {

/// The y positions of the home's rows.
struct LayoutConst {
    static constexpr int ANNOUNCEMENT_POS = 0;
    static constexpr int USER_INFO_POS = 0;
    static constexpr int FIGHT_HEROS_POS = 130;
    static constexpr int HERO_VILLAGE_POS = 440;
    static constexpr int GAME_SYS_POS = 570;
};

} // namespace kordane
