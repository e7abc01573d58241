#pragma once

#include <string>

#include "component/dialog/DialogPanel.h"
#include "platform/core/Callback.h"
#include "platform/core/Owner.h"

namespace kordane {

/// The energy pill that the campaign and the trials offer to a player who is too tired to fight.
struct EnergyOffer {
    static bool hasEnergy(int needEnergy);
    /// In crystals, for this player.
    static int pillPrice();

    /// Asks; `goOn` runs once the pill has been bought and used.
    static void offerPill(Owner& asker, const Callback<>& goOn, DialogChoice cancel = {});
    /// Goes on at once when the energy suffices, else by way of the offer.
    static void requireEnergy(Owner& asker, int needEnergy, const Callback<>& goOn);
};

} // namespace kordane
