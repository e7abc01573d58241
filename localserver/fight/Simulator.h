#pragma once

#include "localserver/fight/Fighter.h"
#include "localserver/rules/Dice.h"

namespace kordane::localserver {

inline constexpr int MAX_ROUNDS = 20;

/// The course of a fight, told from the side of the attackers.
struct Fight {
    RefList<FightRole> attackers; ///< by position; a role's key is its position
    RefList<FightRole> defenders; ///< by position; a role's key is its position plus 8
    RefList<Round> rounds;
    bool won = false;
    int star = 0; ///< 1 to 3 for a win, -1 to -3 for a loss

    /// The fight record, without its rewards.
    amf::Value record() const;
};

/// Each round the front rows trade blows lane by lane, then the vice-captains and captains strike the first enemy in
/// reach. A support steps into the first of its two lanes that falls empty; a blow down an empty lane reaches the
/// vice-captain, then the captain. A side is beaten when both are down, and the attackers are when the rounds run out.
Fight simulate(const Team& attackers, const Team& defenders, Dice& dice);

/// The same against a gate's monsters, except that the campaign's first gate is always won and that the gates which
/// teach the line-up always show the fall that their lesson stops at.
Fight simulateGate(const Tables& tables, const Team& attackers, const PveGate& gate, Dice& dice);

} // namespace kordane::localserver
