#pragma once

#include "component/frame/CommonFrame.h"
#include "component/frame/StarItem.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/fight/model/IGateItem.h"
#include "platform/display/Box.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The tile of an elite gate: locked, or with its picture, name and stars, and ticked once fought today.
class ElitePveItem : public Box, public IGateItem {
public:
    /// Bubbles from a tap on an open tile.
    static constexpr EventType<Ref<ElitePveItem>> SELECT{"select"};

    ElitePveItem();

    void renderData(Ref<UserPveGate> sourcePveGate);
    /// Everything but the stars.
    void updateStatus();

    Ref<UserPveGate> gate() const override { return _sourcePveGate; }
    void refreshStatus() override { updateStatus(); }

private:
    Ref<CommonFrame> _frame;
    Ref<TextField> _nameT;
    Ref<StarItem> _stars;
    Ref<Image> _foughtMark;
    Ref<UserPveGate> _sourcePveGate;
};

} // namespace kordane
