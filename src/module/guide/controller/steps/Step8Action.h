#pragma once

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Says farewell, points at the campaign's next gate and ends the guide.
class Step8Action : public BaseAction {
public:
    Step8Action() : BaseAction(8) {}

private:
    void enterStep() override;

    void pointAtNextGate();
};

} // namespace kordane
