#pragma once

#include "localserver/fight/Simulator.h"
#include "localserver/rules/Call.h"

/// What gate fights and arena fights share: the team that the caller sends, and the rewards of the record.
namespace kordane::localserver {

/// The team of a list of `Embattle` records: own heroes and at most one partner, who fights once a day. The formation
/// panel lets the partner leave its place, but not lead the team.
Team mustered(Call& call, const amf::Value& embattles);

/// A fight earns no repute: the result panels would show it without booking it, and the books would part.
struct Earnings {
    int gold = 0;
    int exp = 0;
};

/// Books the earnings and gives the fight record with them. Only a win raises the level, since only the win panel takes
/// a new player record.
amf::Value settle(Call& call, const Fight& fight, const Earnings& earnings);

} // namespace kordane::localserver
