#pragma once

#include "support/client/Driver.h"

namespace kordane {

// The taps that every fight takes, wherever it starts.

/// From the partner choice to the formation panel, with the first partner on offer.
inline void chooseFirstPartner(Driver& player) {
    player.tap(560, 226);
    player.choose("选择卡牌");
}

/// From the partner choice into the battle.
inline void startFight(Driver& player) {
    chooseFirstPartner(player);
    player.choose("开始战斗");
}

/// Watches the battle, or skips it where that is offered, confirms its result and declines the partner's friendship.
void finishFight(Driver& player);

} // namespace kordane
