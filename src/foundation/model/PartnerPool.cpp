#include "foundation/model/PartnerPool.h"

#include <algorithm>

#include "foundation/utils/ArrayUtil.h"

namespace kordane {

namespace {

constexpr size_t MAX_FRIENDS_OFFERED = 10;
constexpr size_t FULL_OFFER = 20;

} // namespace

void PartnerPool::merge(const RefList<UserDTO>& friends, const RefList<UserDTO>& recommended) {
    offerFriends(friends);
    _reserve.insert(_reserve.end(), recommended.begin(), recommended.end());
    std::erase_if(_reserve, [&](const auto& each) {
        return ArrayUtil::findBy(_offer, &UserDTO::userId, each->userId) != nullptr;
    });
    offerReserve();
    std::ranges::stable_sort(_offer, {}, &UserDTO::relationshipType);
}

void PartnerPool::topUp(const RefList<UserDTO>& friends) {
    offerFriends(friends);
    offerReserve();
}

void PartnerPool::offerFriends(const RefList<UserDTO>& friends) {
    size_t counted = 0;
    for (const Ref<UserDTO>& candidate : friends) {
        if (candidate->isUsedToday) continue;
        if (!ArrayUtil::contains(_offer, candidate)) _offer.push_back(candidate);
        if (++counted == MAX_FRIENDS_OFFERED) return;
    }
}

void PartnerPool::offerReserve() {
    auto next = _reserve.begin();
    while (_offer.size() < FULL_OFFER && next != _reserve.end()) _offer.push_back(*next++);
    _reserve.erase(_reserve.begin(), next);
}

} // namespace kordane
