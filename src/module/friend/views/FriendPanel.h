#pragma once

#include "component/base/BasePanel.h"

namespace kordane {

/// The friends popup with its three tabs. The root keeps it, so each tab stays as it was left.
class FriendPanel : public BasePanel {
public:
    FriendPanel();
};

} // namespace kordane
