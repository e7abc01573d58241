#pragma once

#include "component/base/BasePanel.h"

namespace kordane {

/// The best players of the last period. The player's own row holds a box to open; a tile shows its owner's line-up.
class TopHeroListPanel : public BasePanel {
public:
    TopHeroListPanel();
};

} // namespace kordane
