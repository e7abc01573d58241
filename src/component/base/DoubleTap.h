#pragma once

#include "platform/display/Juggler.h"
#include "platform/display/Node.h"

namespace kordane {

/// The second half of a double tap comes up to 0.35 s after the first, and a fast server may have answered the first
/// by then: a control that must not act twice, or a view that must be seen before it is chosen from, takes no touch
/// for this long.
inline constexpr Seconds DOUBLE_TAP_PAUSE = 0.5s;

/// Lets `node` take no touch for the pause.
inline void holdOffDoubleTap(Node& node) {
    node.touchable = false;
    delayCall(node, DOUBLE_TAP_PAUSE, [&node] { node.touchable = true; });
}

} // namespace kordane
