#pragma once

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Upgrades the best hero by feeding it another.
class Step5Action : public BaseAction {
public:
    Step5Action() : BaseAction(5) {}

private:
    void initEvent() override;
    void enterStep() override;
};

} // namespace kordane
