#pragma once

#include "foundation/event/GameEvent.h"
#include "module/friend/views/PlayerRow.h"

namespace kordane {

/// A friend, who can be deleted.
class FriendListItemRenderer : public PlayerRow {
public:
    FriendListItemRenderer() { addAction<YellowButton>("delF", GameEvent::DEL_FRIEND); }
};

} // namespace kordane
