#pragma once

#include "component/base/BasePanel.h"
#include "component/base/Buttons.h"
#include "component/base/VContainer.h"
#include "foundation/vos/bean/CleanOut.h"
#include "foundation/vos/model/UserBase.h"

namespace kordane {

/// The result of a sweep, which its command has booked whole. Its rows appear one after another, and it cannot be left
/// before the last.
class SwapPanel : public BasePanel {
public:
    SwapPanel();

    /// Shows a row every 0.8 seconds.
    void showData(const amf::Value& answer);

private:
    void showNextRow();
    void finish();

    Ref<VContainer> _rowList;
    Ref<GreenButton> _backBtn;
    RefList<CleanOut> _rows;   ///< those yet to be shown
    Ref<UserBase> _raisedUser; ///< when the sweep has raised the player's level
    Handle _ticker;
};

} // namespace kordane
