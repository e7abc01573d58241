#pragma once

#include "foundation/vos/model/UserPveGate.h"
#include "module/shadowroad/views/ConfirmEmbattlePanel.h"
#include "platform/core/Callback.h"
#include "platform/core/Owner.h"

namespace kordane {

/// The one road into every fight: the partner choice, then the formation panel. Leaving either ends it with nothing
/// booked; the panel's start button runs `fightStarted`, the opener's hand-over, and then sends the fight. A gate's
/// cost is booked only when the fight's record comes.
struct FightRoad {
    static void toGate(Owner& opener, const Ref<UserPveGate>& gate, const FightCost& cost,
                       const Callback<>& fightStarted);
    /// `sendFight` gets the line-up as the player has arranged it.
    static void toArena(Owner& opener, const FightSender& sendFight, const Callback<>& fightStarted);
};

} // namespace kordane
