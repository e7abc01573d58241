/*
 * Maps the step number to a lesson and keeps at most one lesson alive. Entering a step stops the
 * running one first, then either hides the hints or builds and starts the next.
 */
#include "module/guide/controller/GuideManager.h"

#include <array>
#include <utility>

#include "component/hint/Hints.h"
#include "module/guide/controller/steps/Step1Action.h"
#include "module/guide/controller/steps/Step2Action.h"
#include "module/guide/controller/steps/Step3Action.h"
#include "module/guide/controller/steps/Step4Action.h"
#include "module/guide/controller/steps/Step5Action.h"
#include "module/guide/controller/steps/Step6Action.h"
#include "module/guide/controller/steps/Step7Action.h"
#include "module/guide/controller/steps/Step8Action.h"

namespace kordane {

namespace {

// Gives every step the same plain function type, so the table can be constexpr and a lesson is
// built only when entered.
template <class Action>
std::unique_ptr<IGuideAction> makeAction() {
    return std::make_unique<Action>();
}

// Order matters: step n is entry n - 1.
constexpr std::array GUIDE_STEPS{makeAction<Step1Action>, makeAction<Step2Action>, makeAction<Step3Action>,
                                 makeAction<Step4Action>, makeAction<Step5Action>, makeAction<Step6Action>,
                                 makeAction<Step7Action>, makeAction<Step8Action>};

} // namespace

void GuideManager::enterStep(int step) {
    if (const auto running = std::exchange(_action, nullptr)) running->stop();
    // With eight entries, 0 and 9 end the guidance, which also keeps the index below in range.
    if (step < 1 || step > std::ssize(GUIDE_STEPS) || step == _step) return hideHints();

    _step = step;
    _action = GUIDE_STEPS[static_cast<size_t>(step - 1)]();
    _action->start();
}

} // namespace kordane
