#pragma once

#include "component/base/Buttons.h"
#include "component/frame/CommonFrame.h"
#include "component/frame/StarItem.h"
#include "foundation/vos/dic/PveGate.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/fight/model/IGateItem.h"
#include "module/shadowroad/controller/FightCmd.h"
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
    /// The stars, the fight button and the fights left, once a fight has been answered.
    void refreshStatus() override;
    /// The stars and the fight button.
    void updateView();

    bool isSelected() const { return _detail->parent() == this; }
    /// Selecting takes the detail box from wherever it is, so the row that has it is deselected first.
    void setSelected(bool selected);
    /// Puts the marks of the gate to fight next on this row.
    void showSelectFrame(const Ref<Node>& shine, const Ref<Node>& newIcon);

    /// A fight more today, its energy and, past the free fights, its crystals.
    FightCost fightCost() const;
    /// Names this row as the one that the fight's answer updates.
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
