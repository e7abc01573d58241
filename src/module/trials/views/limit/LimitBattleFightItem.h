#pragma once

#include "component/award/AwardMoneyIcon.h"
#include "component/base/Buttons.h"
#include "foundation/vos/dic/PveGate.h"
#include "platform/display/Node.h"

namespace kordane {

/// One of the three limit battles: its picture, its chance of awards, its energy and its fight button.
class LimitBattleFightItem : public Node {
public:
    static constexpr size_t COUNT = 3;
    /// With its index.
    static constexpr EventType<size_t> SELECT{"select"};

    explicit LimitBattleFightItem(size_t findex);

    /// Without a gate the slot is empty.
    void renderData(const Ref<PveGate>& gate, bool fightable = true);

private:
    Ref<Node> _terms;
    Ref<AwardMoneyIcon> _energy;
    Ref<GreenButton> _fightBtn;
};

} // namespace kordane
