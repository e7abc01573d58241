/*
 * Answers friend requests: either button's event first removes the row, then sends the matching
 * command with a callback that reloads the list.
 */
#include "module/friend/views/FriendRequestFrame.h"

#include "foundation/event/GameEvent.h"
#include "module/friend/controller/FriendCmds.h"

namespace kordane {

FriendRequestFrame::FriendRequestFrame()
    : LoadedPlayerFrame("nfrqs", false, [](auto show) { send<GetFriendRequestsCmd>(show); }) {
    listen(*_list, GameEvent::CONFIRM_FRIEND_REQUEST, [this](const Ref<UserDTO>& player) {
        removeRow(player);
        send<ConfirmFriendRequestCmd>(player, owned([this] { reload(); }));
    });
    // Request rows bubble this event from their second button, so here it refuses a request.
    listen(*_list, GameEvent::DEL_FRIEND, [this](const Ref<UserDTO>& player) {
        removeRow(player);
        send<IgnoreRequestCmd>(player, owned([this] { reload(); }));
    });
}

} // namespace kordane
