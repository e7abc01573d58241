#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// Puts popups on top of the game stage. A modal one lies on a veil that takes every touch and leaves with it.
/// Removing a popup destroys it unless its opener keeps it.
class PopUpManager {
public:
    /// One that is already shown comes to the top again.
    static void addPopUp(const Ref<Node>& popUp, bool modal = true, bool centred = true, double veilAlpha = 0.6);
    static void removePopUp(Node& popUp) { popUp.removeFromParent(); }

    /// Whether a modal popup is on the stage, also one on its way in or out, and whatever lies above or below it.
    static bool modalShown();
};

} // namespace kordane
