#pragma once

#include "platform/display/Geometry.h"

namespace kordane {

/// `Cancelled`: the finger is still down, but a scrolling list or a drag has taken it over.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger (or the mouse) at one moment, in the coordinates of its stage.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point start;

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace kordane
