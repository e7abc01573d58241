#pragma once

#include "module/pvp/views/PvpHeroItem.h"
#include "support/client/Battlefield.h"
#include "support/client/FightSteps.h"

namespace kordane {

/// The demo player on the way to the arena.
struct ArenaPlayer : Battlefield {
    using Battlefield::Battlefield;

    void enterArena() { choosePicture("pvpBtnUp"); }

    /// The topmost tile of the player's own, or of someone else.
    Ref<PvpHeroItem> tile(bool own) const {
        for (const auto& each : all<PvpHeroItem>()) {
            if (isOwnEntry(*each->targetPvPDTO()) == own) return each;
        }
        return nullptr;
    }

    /// From the tile through the partner choice and the formation to the start of the fight.
    void challenge(const Node& opponent) {
        tap(opponent);
        settle();
        startFight(*this);
    }
};

} // namespace kordane
