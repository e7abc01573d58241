#pragma once

#include <memory>

#include "module/guide/controller/IGuideAction.h"
#include "platform/core/Scope.h"

namespace kordane {

/// Runs the steps of the new-player guide, one at a time. Which comes next is the server's word.
class GuideManager {
public:
    static GuideManager& ins() { return Scope::get<GuideManager>(); }

    /// A number that is no step, or the step just played, ends the guidance and frees the screen.
    void enterStep(int step);

private:
    int _step = 0;
    std::unique_ptr<IGuideAction> _action;
};

} // namespace kordane
