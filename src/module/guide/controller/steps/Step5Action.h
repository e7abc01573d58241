#pragma once

#include <cstddef>

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Upgrades the best hero by feeding it another.
class Step5Action : public BaseAction {
public:
    Step5Action() : BaseAction(5) {}

private:
    void initEvent() override;
    void enterStep() override;
    void pointAtUpgrade();
    /// After an upgrade that failed, perhaps only on the way back, for the server's word on the heroes.
    void conclude();
};

} // namespace kordane
