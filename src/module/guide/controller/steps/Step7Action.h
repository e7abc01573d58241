#pragma once

#include "module/guide/controller/BaseAction.h"

namespace kordane {

/// Recruits a hero in the shop.
class Step7Action : public BaseAction {
public:
    Step7Action() : BaseAction(7) {}

private:
    void initEvent() override;
    void enterStep() override;
};

} // namespace kordane
