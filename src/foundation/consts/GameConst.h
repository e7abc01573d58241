#pragma once

#include <string_view>

namespace kordane {

/// The limits of the game.
struct GameConst {
    static constexpr int TOTAL_FIGHT_POS = 7; ///< the player's own heroes in a line-up
    static constexpr int LAST_FRONT_POSITION = 4;
    static constexpr int PARTNER_POSITION = 7;
    static constexpr int CAPTAIN_POSITION = 8;
    static constexpr int MAX_HERO_LEVEL = 80;
    static constexpr int MAX_HERO_STAGE = 3;
    static constexpr int UPDATE_HERO_MAX_CARD = 20; ///< heroes fed into one upgrade
    static constexpr int TRAIN_JUTSU_MAX_CARD = 5;

    static constexpr std::string_view HERO_PATH = "assets/hero/";
};

} // namespace kordane
