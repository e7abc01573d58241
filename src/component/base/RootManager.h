#pragma once

#include "platform/display/Stage.h"

namespace kordane {

/// The way from the game to the native stage above it.
class RootManager {
public:
    /// Heard on the native stage by the application, which then fills the letterbox bands.
    static constexpr EventType<> SHOW_TOP{"shoTop"};

    static Stage& stage() { return Stage::native(); }
    static void showTopIcon() { stage().dispatch(SHOW_TOP); }

    /// Lays a node drawn in design units exactly over the game. It leaves with `removeFromParent`.
    static void showOverGame(const Ref<Node>& node);

    /// Likewise for a keyframed clip; the device runs at the clip's frame rate for as long as it is there.
    static void showClip(const Ref<Node>& clip);
};

} // namespace kordane
