#pragma once

#include "module/friend/views/LoadedPlayerFrame.h"

namespace kordane {

/// The tab of players whom the server recommends asking.
class FriendRecommendFrame : public LoadedPlayerFrame {
public:
    FriendRecommendFrame();
};

} // namespace kordane
