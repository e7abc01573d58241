#pragma once

#include "platform/controls/TabBar.h"
#include "platform/display/Box.h"

namespace kordane {

/// The tour of the shop's tabs on a player's first visit. It lies over the whole stage, takes one tap for each tab,
/// and takes mask and speaker along when it leaves.
class ShopHints : public Box {
public:
    explicit ShopHints(Ref<TabBar> tabs);

private:
    void explain(size_t index);

    Ref<TabBar> _tabs;
    size_t _explained = 0;
};

} // namespace kordane
