#pragma once

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Explains the positions, has the player fill the first, fills the others, and teaches the swap. A part whose work
/// an earlier run has done is left out.
class Step3Action : public BaseAction {
public:
    Step3Action() : BaseAction(3) {}

private:
    void initEvent() override;
    void enterStep() override;

    void askForFirstHero();
    void offerPlacement();
    void askForSwap();
};

} // namespace kordane
