#pragma once

#include "foundation/event/GameEvent.h"
#include "module/friend/views/PlayerRow.h"

namespace kordane {

/// The player that a search has found, hidden while there is none.
class SearchFriendItem : public PlayerRow {
public:
    SearchFriendItem() {
        visible = false;
        addAction<GreenButton>("add", GameEvent::SEND_FRIEND_REQUEST);
    }

    void showFriend(const Ref<UserDTO>& player) {
        visible = player != nullptr;
        if (!player) return;
        setData(player);
        _itemFrame->setIsHero(false);
    }
};

} // namespace kordane
