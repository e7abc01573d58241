#include "foundation/model/PartnerPool.h"

#include <algorithm>

#include "foundation/utils/ArrayUtil.h"

namespace kordane {

namespace {

constexpr size_t MAX_FRIENDS_OFFERED = 10;
constexpr size_t FULL_OFFER = 20;

bool holds(const RefList<UserDTO>& players, const UserDTO& player) {
    return ArrayUtil::findBy(players, &UserDTO::userId, player.userId) != nullptr;
}

} // namespace

void PartnerPool::merge(const RefList<UserDTO>& friends, const RefList<UserDTO>& recommended) {
    offerFriends(friends);
    // A page may repeat players of earlier pages, or itself; each player waits once, and only while not on offer.
    for (const Ref<UserDTO>& candidate : recommended) {
        if (!candidate->isUsedToday && !holds(_offer, *candidate) && !holds(_reserve, *candidate)) {
            _reserve.push_back(candidate);
        }
    }
    offerReserve();
    std::ranges::stable_sort(_offer, {}, &UserDTO::relationshipType);
}

void PartnerPool::topUp(const RefList<UserDTO>& friends) {
    offerFriends(friends);
    offerReserve();
}

/// By id, since a friend list fetched again brings new records of the same players.
void PartnerPool::offerFriends(const RefList<UserDTO>& friends) {
    size_t counted = 0;
    for (const Ref<UserDTO>& candidate : friends) {
        if (candidate->isUsedToday) continue;
        if (!holds(_offer, *candidate)) _offer.push_back(candidate);
        if (++counted == MAX_FRIENDS_OFFERED) break;
    }
    std::erase_if(_reserve, [this](const Ref<UserDTO>& waiting) { return holds(_offer, *waiting); });
}

void PartnerPool::offerReserve() {
    auto next = _reserve.begin();
    while (_offer.size() < FULL_OFFER && next != _reserve.end()) _offer.push_back(*next++);
    _reserve.erase(_reserve.begin(), next);
}

} // namespace kordane
