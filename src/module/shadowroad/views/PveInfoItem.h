#pragma once

#include "component/base/Buttons.h"
#include "component/frame/CommonFrame.h"
#include "component/frame/StarItem.h"
#include "foundation/vos/dic/PveGate.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/fight/model/IGateItem.h"
#include "module/shadowroad/views/PveDetailContainer.h"
#include "platform/display/Box.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One gate of the campaign: a strip with its picture, stars and fight button, and its details while it is selected.
class PveInfoItem : public Box, public IGateItem {
public:
    /// Bubbles from the fight button.
    static constexpr EventType<PveInfoItem*> OPEN{"open"};
    /// Bubbles from a tap on the strip.
    static constexpr EventType<PveInfoItem*> TOGGLE{"toggle"};

    explicit PveInfoItem(Ref<PveDetailContainer> detail);

    void showPveInfo(Ref<UserPveGate> userPveGate);
    Ref<UserPveGate> gate() const override { return _userPveGate; }
    void refreshStatus() override { updateView(); }
    /// The stars and the fight button.
    void updateView();

    bool isSelected() const { return _detail->parent() == this; }
    /// Selecting takes the detail box from wherever it is, so the row that has it is deselected first.
    void setSelected(bool selected);
    /// Puts the marks of the gate to fight next on this row.
    void showSelectFrame(const Ref<Node>& shine, const Ref<Node>& newIcon);

    /// Books the fight as it starts: the day's count, the energy and, past the free fights, the crystals.
    void fightStarted();

private:
    Ref<PveDetailContainer> _detail;
    Ref<Scale9Image> _bg;
    Ref<CommonFrame> _frame;
    Ref<TextField> _nameT;
    Ref<StarItem> _stars;
    Ref<TextField> _bossT;
    Ref<Node> _guideTag;
    Ref<TextField> _guideT;
    Ref<GreenButton> _fightBtn;
    Ref<UserPveGate> _userPveGate;
};

/// The picture of a gate.
Texture gateIcon(const PveGate& gate);

} // namespace kordane
