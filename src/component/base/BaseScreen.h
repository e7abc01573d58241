#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// What the root's navigator shows. While it is the screen shown, the device's back key is its own.
class BaseScreen : public Node {
public:
    BaseScreen();

protected:
    /// The back key was pressed while no popup is shown and nothing else holds it.
    virtual void backKeyHandler() = 0;
};

} // namespace kordane
