#pragma once

#include "localserver/data/Tables.h"
#include "localserver/rules/Growth.h"
#include "localserver/state/Player.h"

namespace kordane::localserver {

/// One combatant as it enters a fight. The four rates are percentages.
struct Fighter {
    bool isHero = false;
    int roleId = 0;
    int position = 0;
    Stats stats;
    int hit = 0;
    int dodge = 0;
    int critical = 0;
    int toughness = 0;
    RefList<Jutsu> jutsus; ///< those that work at its level and position
};

/// One side of a fight: at most one fighter to a position, and one at least as captain or vice-captain.
using Team = std::vector<Fighter>;

/// A hero with what it wears.
Fighter heroFighter(const Tables& tables, const Player& owner, const OwnedHero& hero, int position);
/// Raises the stats of the heroes whose bonds are complete in this team.
void applyBonds(const Tables& tables, Team& team);

/// A player's saved line-up, with its bonds.
Team savedTeam(const Tables& tables, const Player& player);
Team monsterTeam(const Tables& tables, const PveGate& gate);

} // namespace kordane::localserver
