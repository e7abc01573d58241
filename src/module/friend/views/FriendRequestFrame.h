#pragma once

#include "module/friend/views/LoadedPlayerFrame.h"

namespace kordane {

/// The tab of friend requests, to accept or refuse.
class FriendRequestFrame : public LoadedPlayerFrame {
public:
    FriendRequestFrame();
};

} // namespace kordane
