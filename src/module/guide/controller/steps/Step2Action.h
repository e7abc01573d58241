#pragma once

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Opens the line-up from the home and makes the starter hero its captain.
class Step2Action : public BaseAction {
public:
    Step2Action() : BaseAction(2) {}

private:
    void initEvent() override;
    void enterStep() override;
};

} // namespace kordane
