/*
 * Loads the friends and keeps a stock of partners in GameModel. The friend list's arrival starts
 * the partner command, whose own answer is stored in the model and then offered from there.
 */
#include "module/friend/controller/FriendLoadCmds.h"

#include <utility>

#include "foundation/model/GameModel.h"
#include "module/friend/service/FriendDelegate.h"

namespace kordane {

GetFriendsCmd::GetFriendsCmd(Callback<> loaded, Callback<const FaultInfo&> failed)
    : EntryLoad(std::move(loaded), std::move(failed)) {
    constexpr int PLATFORM = 100;
    FriendDelegate(*this).getFriends(PLATFORM);
}

void GetFriendsCmd::result(PresentList<UserDTO> friends) {
    GameModel::ins().setFriendList(std::move(friends.records));
    // The caller is told before the partners are asked for, and so does not wait for them.
    _loaded();
    send<GetPartnersCmd>();
}

GetPartnersCmd::GetPartnersCmd(Callback<RefList<UserDTO>> callBack) : _callBack(std::move(callBack)) {
    constexpr size_t ENOUGH_ON_OFFER = 5;
    constexpr size_t ENOUGH_IN_RESERVE = 15;

    GameModel& model = GameModel::ins();
    // With 3 on offer and 12 in the pool the server is asked; with 3 and 15 a new offer is
    // prepared from the pool, but only if a callback wants it.
    if (model.partnerToUseAry().size() >= ENOUGH_ON_OFFER) {
        _callBack(model.partnerToUseAry());
    } else if (model.allPartners().size() < ENOUGH_IN_RESERVE) {
        FriendDelegate(*this).getFriendRecommendation(FriendDelegate::AS_PARTNERS);
    } else if (_callBack) {
        _callBack(model.prepareAndGetPartners());
    }
}

void GetPartnersCmd::result(amf::Value answer) {
    if (answer["friends"].isNull()) return unreadable();
    GameModel::ins().setAllPartners(answer["friends"].list<UserDTO>());
    _callBack(GameModel::ins().partnerToUseAry());
}

GetFriendRequestCount::GetFriendRequestCount(Callback<int> callBack) : _callBack(std::move(callBack)) {
    FriendDelegate(*this).getFriendRequestCount();
}

} // namespace kordane
