/*
 * Sends the friend service's calls and carries the answers to the caller or into GameModel.
 * Constructing a command sends it: the constructor hands the command to a FriendDelegate, and the
 * answer comes back later through result(), emptyResult() or fault().
 */
#include "module/friend/controller/FriendCmds.h"

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "module/friend/service/FriendDelegate.h"

namespace kordane {

GetFriendRequestsCmd::GetFriendRequestsCmd(Callback<RefList<UserDTO>> callBack) : PlayerListCmd(std::move(callBack)) {
    FriendDelegate(*this).getFriendRequest();
}

GetFriendRequestRecommendCmd::GetFriendRequestRecommendCmd(Callback<RefList<UserDTO>> callBack)
    : PlayerListCmd(std::move(callBack)) {
    FriendDelegate(*this).getFriendRecommendation(FriendDelegate::AS_FRIENDS);
}

ConfirmFriendRequestCmd::ConfirmFriendRequestCmd(Ref<UserDTO> player, Callback<> refused)
    : RefusableCmd(std::move(refused)), _player(std::move(player)) {
    showLoading();
    // Reads the member, because the parameter has been moved from. Accepting and ignoring go by
    // requestId, while deleting goes by userId.
    FriendDelegate(*this).addFriend(_player->requestId);
}

void ConfirmFriendRequestCmd::result() {
    GameModel::ins().addFriend(_player);
    InfoTips::ins().showInfo(GUtil::text("reqstCnfirmd"));
}

IgnoreRequestCmd::IgnoreRequestCmd(const Ref<UserDTO>& player, Callback<> refused) : RefusableCmd(std::move(refused)) {
    showLoading();
    FriendDelegate(*this).ignoreFriend(player->requestId);
}

DelFriendCmd::DelFriendCmd(Ref<UserDTO> player, Callback<> refused)
    : RefusableCmd(std::move(refused)), _player(std::move(player)) {
    showLoading();
    FriendDelegate(*this).deleteFriend(_player->userId);
}

void DelFriendCmd::result() {
    // The model keeps the friend until this point, which lets FriendFrame restore the row from it
    // after a refusal.
    GameModel::ins().deleteFriend(_player);
}

SearchFriendCmd::SearchFriendCmd(Number userId, Callback<Ref<UserDTO>> callBack) : _callBack(std::move(callBack)) {
    showLoading();
    FriendDelegate(*this).searchFriend(userId);
}

} // namespace kordane
