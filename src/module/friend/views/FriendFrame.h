#pragma once

#include "module/friend/views/PlayerListFrame.h"

namespace kordane {

/// The tab of the player's friends, with their number, its cap and the way to add one by id.
class FriendFrame : public PlayerListFrame {
public:
    FriendFrame();

private:
    void showCount();

    Ref<TextField> _countT;
};

} // namespace kordane
