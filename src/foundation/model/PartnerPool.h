#pragma once

#include "foundation/vos/bean/UserDTO.h"

namespace kordane {

/// The players who may come along into a fight: an offer, which is shown, and a reserve of recommended players that
/// refills it. A player stands in the pool once at most, on offer or in the reserve.
class PartnerPool {
public:
    /// Takes a page of recommendations in, refills the offer and puts friends first.
    void merge(const RefList<UserDTO>& friends, const RefList<UserDTO>& recommended);
    /// Refills the offer at its end from what is at hand.
    void topUp(const RefList<UserDTO>& friends);

    RefList<UserDTO>& offer() { return _offer; }
    const RefList<UserDTO>& reserve() const { return _reserve; }

private:
    void offerFriends(const RefList<UserDTO>& friends);
    void offerReserve();

    RefList<UserDTO> _offer;
    RefList<UserDTO> _reserve;
};

} // namespace kordane
