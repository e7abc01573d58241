/*
 * Removes a recommended player's row as soon as its button bubbles SEND_FRIEND_REQUEST, then sends
 * the request by user id; loading the players is left to the base.
 */
#include "module/friend/views/FriendRecommendFrame.h"

#include "foundation/event/GameEvent.h"
#include "module/friend/controller/FriendCmds.h"
#include "module/friend/controller/SendFriendRequestCmd.h"

namespace kordane {

FriendRecommendFrame::FriendRecommendFrame()
    : LoadedPlayerFrame("nfrrrs", true, [](auto show) { send<GetFriendRequestRecommendCmd>(show); }) {
    listen(*_list, GameEvent::SEND_FRIEND_REQUEST, [this](const Ref<UserDTO>& player) {
        removeRow(player);
        send<SendFriendRequestCmd>(player->userId);
    });
}

} // namespace kordane
