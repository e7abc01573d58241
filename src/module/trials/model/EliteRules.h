#pragma once

#include <string>

#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/model/UserPveGate.h"

namespace kordane {

// The rules and texts of the elite trials.

/// What can be done with an elite chapter as a whole.
struct EliteOptions {
    bool swapble = false; ///< every gate has been won, so it can be swept
    bool resettable = false;

    bool operator==(const EliteOptions&) const = default;
};

inline bool fightble(const UserPveGate& gate) {
    return gate.isOpen > 0;
}

EliteOptions eliteOptionsOf(const RefList<UserPveGate>& gates);

/// The question before a sweep, which names the first open gates.
std::string sweepTargetsText(const RefList<UserPveGate>& gates);

// Rich text, with each item in the colour of its star.
std::string dropsMarkup(const RefList<UserPveGate>& gates);
std::string lootMarkup(const RefList<AwardItem>& awards);

} // namespace kordane
