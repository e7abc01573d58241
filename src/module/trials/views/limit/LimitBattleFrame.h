#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/trials/views/TrialFrame.h"
#include "module/trials/views/limit/LimitBattleFightItem.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The battles that are offered only at set times of the day: those running now, or else the next. It asks the server
/// anew whenever it is shown.
class LimitBattleFrame : public TrialFrame {
public:
    LimitBattleFrame();

private:
    void showBattles(const amf::Value& answer);
    void showAwards(const RefList<AwardItem>& awards);
    void setUpFight(const Ref<UserPveGate>& gate);

    Ref<TextField> _timeT;
    Ref<Node> _awardLine;
    Ref<Node> _awardIcons;
    RefList<LimitBattleFightItem> _slots;
    RefList<UserPveGate> _running;
};

} // namespace kordane
