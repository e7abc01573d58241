#pragma once

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Leads through the first fight of the campaign, with a partner, and back to the home. A fight that is lost or does
/// not come about leads to the gate again.
class Step4Action : public BaseAction {
public:
    Step4Action() : BaseAction(4) {}

private:
    void initEvent() override;
    void enterStep() override;

    void pointAtGate();
    void askForDrag();
    void pointAtStart();
    void awaitFight();
    void pointAtResult();
    /// After the fight: back to the home, where the step is saved.
    void pointAtHome();
};

} // namespace kordane
