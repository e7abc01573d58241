#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// What panels and dialogs share: they swell in and shrink away. The back key changes no screen while one is shown.
/// A popup that has closed is gone unless its opener keeps a `Ref` to it, to open it again.
class PopUp : public Node {
public:
    PopUp();

    /// On the stage and not yet on its way out.
    bool isOpen() const { return stage() && !_closing; }

protected:
    /// It has been put on the stage, and is about to swell in.
    virtual void place() = 0;

    /// Shrinks and then runs `gone`. It takes no more touches, so no button of it acts twice.
    void shrinkAway(Callback<> gone);

private:
    bool _closing = false;
};

} // namespace kordane
