#pragma once

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Gives the second hero of the home's strip a weapon.
class Step6Action : public BaseAction {
public:
    Step6Action() : BaseAction(6) {}

private:
    void initEvent() override;
    void enterStep() override;

    void pointAtWeaponSlot();
    void pointAtPutOn();
    void conclude();
};

} // namespace kordane
