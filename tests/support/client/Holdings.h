#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/vos/model/UserHero.h"
#include "support/client/Driver.h"

namespace kordane {

/// What the client may rightly lack of the server's books for a while, each for a reason that ends. Each lag lets
/// pass only what its reason explains; by default none is granted.
struct Lags {
    /// The credits, in crystals, of payments that the server has booked and the client has not heard of yet: its
    /// crystals may lack any of them.
    std::vector<int> unheardPayments;
    /// The line-up editor has changes that it saves when it leaves, or the guide offers to send again a line-up that
    /// did not reach the server: only who is in the saved line-up is compared, not where.
    bool lineUpUnsaved = false;
    /// Whether a record with counts of the day (a gate, the arena) was had before the server's last midnight, so that
    /// its counts may be of the day before.
    std::function<bool(const std::shared_ptr<const void>& record)> fromBeforeMidnight;
    /// The client asks the server again for what a call in doubt may have changed: nothing is compared until it has.
    bool resyncing = false;
};

/// Whether the client holds what the server does, as the player would see it: the wallet with repute, energy,
/// experience, level and VIP level; every hero with its kind, level, experience and place in the line-up; the souls
/// and the storage; each piece of equipment of the types that the client has loaded, with its level and wearer; the
/// stars, openness and day's fights of the gates that it holds, and the chapter boxes opened; the task awards that it
/// lists; the free draws' readiness; the mist shop's goods sold and the arena's rank and fights left, where they are
/// shown. One line for each thing that differs.
::testing::AssertionResult holdsAsServer(Driver& player, LocalServer& server, int userId, const Lags& lags = {});

inline ::testing::AssertionResult holdsAsServer(DemoPlayer& player, const Lags& lags = {}) {
    return holdsAsServer(player, player.server, player.userId, lags);
}

} // namespace kordane
