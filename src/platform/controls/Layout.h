#pragma once

#include "platform/display/Geometry.h"

namespace kordane {

enum class Flow {
    Vertical,
    Horizontal,
    Tiled, ///< in rows from the left, scrolling vertically
};

/// How a list or a scroll container places what it holds.
struct Layout {
    Flow flow = Flow::Vertical;
    double gap = 0;    ///< between neighbours; of tiles, within a row
    double rowGap = 0; ///< between rows of tiles
    Insets padding{};
    bool centred = false; ///< content shorter than the view stands in its middle
};

} // namespace kordane
