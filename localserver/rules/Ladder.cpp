#include "localserver/rules/Ladder.h"

#include "localserver/rules/Robots.h"

namespace kordane::localserver {

Ladder::Ladder(Call& call) : _tables(call.tables), _database(call.database), _userIds(_database.ladder()) {
    if (!_userIds.empty()) return;
    for (const int id : robotIds(call.tables)) join(id);
}

int Ladder::rankOf(int userId) const {
    const auto found = std::find(_userIds.begin(), _userIds.end(), userId);
    return found == _userIds.end() ? 0 : static_cast<int>(found - _userIds.begin()) + 1;
}

int Ladder::join(int userId) {
    if (const int rank = rankOf(userId)) return rank;
    _userIds.push_back(userId);
    _database.setRank(size(), userId);
    return size();
}

void Ladder::swap(int rank, int otherRank) {
    std::swap(_userIds.at(rank - 1), _userIds.at(otherRank - 1));
    _database.setRank(rank, userAt(rank));
    _database.setRank(otherRank, userAt(otherRank));
}

int Ladder::takeRobotsRank(int userId, int rank) {
    const int own = join(userId);
    int taken = std::max(rank, 1);
    while (taken < own && !isRobot(_tables, userAt(taken))) ++taken;
    if (taken < own) swap(own, taken);
    return std::min(taken, own);
}

} // namespace kordane::localserver
