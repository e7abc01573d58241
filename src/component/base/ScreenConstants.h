#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

namespace kordane {

/// How the game's design size is letterboxed into the device's screen. Set when the game stage starts.
struct ScreenConstants {
    static constexpr int DESIGN_WIDTH = 640;
    static constexpr int DESIGN_HEIGHT = 960;

    static ScreenConstants& ins() { return Scope::get<ScreenConstants>(); }
    static ScreenConstants of(Size screen);

    int stageWidth = DESIGN_WIDTH;
    int stageHeight = DESIGN_HEIGHT;
    double aspectRatio = 1.5;
    double xOffsetLeft = 0;
    int yOffSet = 0;
    /// Screen units to a design unit. It follows the viewport, not the screen, which may be wider.
    double scale = 1;
    Rect viewport;
};

} // namespace kordane
