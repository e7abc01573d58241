#pragma once

#include "localserver/rules/Call.h"

namespace kordane::localserver {

/// The arena's ranks, from 1. The computer players fill them at first; a newcomer joins at the bottom.
class Ladder {
public:
    explicit Ladder(Call& call);

    int size() const { return static_cast<int>(_userIds.size()); }
    int userAt(int rank) const { return _userIds.at(rank - 1); }
    /// 0 for a player who has not joined.
    int rankOf(int userId) const;
    /// Gives the player's rank.
    int join(int userId);
    void swap(int rank, int otherRank);
    /// Swaps the player with the computer player at that rank or, when a person holds it, with the first one below.
    /// Gives the player's rank.
    int takeRobotsRank(int userId, int rank);

private:
    const Tables& _tables;
    Database& _database;
    std::vector<int> _userIds;
};

} // namespace kordane::localserver
