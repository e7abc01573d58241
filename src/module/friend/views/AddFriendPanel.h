#pragma once

#include "component/base/BasePanel.h"

namespace kordane {

/// Finds a player by id, to be asked as a friend.
class AddFriendPanel : public BasePanel {
public:
    AddFriendPanel();
};

} // namespace kordane
