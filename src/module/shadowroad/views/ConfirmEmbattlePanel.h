#pragma once

#include "component/base/BasePanel.h"
#include "foundation/vos/bean/Embattle.h"
#include "foundation/vos/bean/UserDTO.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/hero/views/lineup/EmbattleFrame.h"
#include "module/shadowroad/controller/FightCmd.h"
#include "platform/core/Callback.h"
#include "platform/text/TextField.h"

namespace kordane {

/// Sends a fight with the line-up that it is given.
using FightSender = Callback<const RefList<Embattle>&>;

/// The last step before a fight: the line-up with the partner in it, to be rearranged for this fight alone.
class ConfirmEmbattlePanel : public BasePanel {
public:
    ConfirmEmbattlePanel();

    /// The opener's hand-over; it runs once, just before the fight is sent.
    Callback<> fightCallBack;

    /// The cost is booked when the fight's record comes.
    void showPvEInfo(const Ref<UserPveGate>& gate, FightCost cost, const UserDTO& partner);
    /// The arena lies above the campaign, so it brings its own way to send the fight.
    void showPvPInfo(FightSender sendFight, const UserDTO& partner);

private:
    void showPartner(const UserDTO& partner);
    void showJutsuLines();
    void startFight();

    Ref<EmbattleFrame> _frame;
    Ref<TextField> _leadJutsuT;
    Ref<TextField> _viceJutsuT;
    FightSender _sendFight;
};

} // namespace kordane
