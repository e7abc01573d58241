#pragma once

#include "platform/controls/Scroller.h"

namespace kordane {

/// Scrolls over a few nodes of any size, which it places one after another. Put them into `content()`.
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(const Layout& layout = {}) : Scroller(layout) {}

    /// Its visible children are placed along the flow; across it they keep their own position. A vertical container
    /// whose one child is a plain node thus scrolls over a free arrangement.
    Node& content() const { return pane(); }

protected:
    void arrange() override;
};

} // namespace kordane
