#pragma once

#include "foundation/event/GameEvent.h"
#include "module/friend/views/PlayerRow.h"

namespace kordane {

/// A player who asks to be a friend or, with `isRecommend`, one who could be asked.
class FriendRequestListItemRenderer : public PlayerRow {
public:
    explicit FriendRequestListItemRenderer(bool isRecommend) {
        if (isRecommend) {
            addAction<GreenButton>("add", GameEvent::SEND_FRIEND_REQUEST);
            return;
        }
        addAction<GreenButton>("confirm", GameEvent::CONFIRM_FRIEND_REQUEST, 11);
        addAction<YellowButton>("delF", GameEvent::DEL_FRIEND, 73);
        _starItem->visible = _starT->visible = false;
        _nameLabel->y = 26;
        _levelT->y = 76;
    }
};

} // namespace kordane
