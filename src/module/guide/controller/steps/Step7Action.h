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
    void pointAtSlot();
    /// After a draw that failed, waits for the server's word on the heroes and souls: the draw may have been made.
    void concludeDraw();
};

} // namespace kordane
