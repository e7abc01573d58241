/*
 * Fits the design size into a screen by shrinking whichever side is too long, then derives the
 * offsets and scale from the centred result.
 */
#include "component/base/ScreenConstants.h"

namespace kordane {

ScreenConstants ScreenConstants::of(Size screen) {
    constexpr int TALL_DESIGN = 1136;

    ScreenConstants metrics;
    if (screen.width == TALL_DESIGN) metrics.stageHeight = TALL_DESIGN;
    metrics.aspectRatio = static_cast<double>(metrics.stageHeight) / metrics.stageWidth;

    Size shown = screen;
    // A 768 by 1024 screen has ratio 1.33, under 1.5, so the width shrinks to 682, xOffsetLeft is
    // 43 and scale is 682 / 640, about 1.066.
    if (screen.height / screen.width < metrics.aspectRatio)
        shown.width = std::floor(screen.height / metrics.aspectRatio);
    else
        shown.height = std::floor(screen.width * metrics.aspectRatio);

    metrics.viewport = {std::floor((screen.width - shown.width) / 2), std::floor((screen.height - shown.height) / 2),
                        shown.width, shown.height};
    metrics.xOffsetLeft = metrics.viewport.x;
    metrics.yOffSet = static_cast<int>(metrics.viewport.y);
    metrics.scale = shown.width / metrics.stageWidth;
    return metrics;
}

} // namespace kordane
