#pragma once

#include "component/base/BasePanel.h"

namespace kordane {

/// Lists what the player holds besides heroes and equipment, as it is when the panel is made.
class StoragePanel : public BasePanel {
public:
    StoragePanel();
};

} // namespace kordane
