#pragma once

#include "component/award/AwardItemIcon.h"
#include "component/award/AwardMoneyIcon.h"
#include "foundation/vos/model/UserPveGate.h"
#include "platform/display/Box.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// What unfolds under the selected gate row: the gate's story, its costs and its rewards. All rows share one.
class PveDetailContainer : public Box {
public:
    PveDetailContainer();

    /// Also makes it as tall as the gate needs.
    void showInfo(const UserPveGate& gate);
    /// It shows chance awards.
    bool isTall() const { return _chance->visible; }

private:
    Ref<Scale9Image> _bg;
    Ref<TextField> _descT;
    Ref<TextField> _energyT;
    Ref<TextField> _countT;
    Ref<AwardMoneyIcon> _gold;
    Ref<AwardMoneyIcon> _exp;
    Ref<Node> _chance;
    RefList<AwardItemIcon> _chanceIcons;
};

} // namespace kordane
