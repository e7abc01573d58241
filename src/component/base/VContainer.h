#pragma once

#include "platform/controls/ScrollContainer.h"

namespace kordane {

/// A column of nodes that scrolls when it is taller than its box.
class VContainer : public ScrollContainer {
public:
    VContainer(double boxWidth, double boxHeight, double gap = 0) : ScrollContainer({.gap = gap}) {
        setSize(boxWidth, boxHeight);
    }
};

} // namespace kordane
