/*
 * Leads gate and arena fights through the same two panels, partner choice and then formation. The
 * two entry points differ only in the function they hand to startRoad, which fills the formation
 * panel once a partner has been picked. Each panel's opening is followed by its own guide event.
 */
#include "module/shadowroad/views/FightRoad.h"

#include <functional>

#include "foundation/event/GuideEvent.h"
#include "foundation/vos/bean/UserDTO.h"
#include "module/fight/views/ChoosePartnerPanel.h"
#include "module/fight/views/FightGuideTrigger.h"

namespace kordane {

namespace {

constexpr double ROAD_PANEL_Y = 40;

void startRoad(Owner& opener, const Callback<>& fightStarted,
               const std::function<void(ConfirmEmbattlePanel&, const UserDTO&)>& showFight) {
    // Copies both callbacks, because it runs after startRoad has returned and the references may
    // no longer be valid.
    const auto startFightHandler = [fightStarted, showFight](const Ref<UserDTO>& partner) {
        const auto panel = make<ConfirmEmbattlePanel>();
        panel->fightCallBack = fightStarted;
        panel->open(ROAD_PANEL_Y);
        showFight(*panel, *partner);
        triggerFightGuide(GuideEvent::CONFIRM_EMBATTLE_SHOWN);
    };
    make<ChoosePartnerPanel>(opener.owned(startFightHandler))->open(ROAD_PANEL_Y);
    triggerFightGuide(GuideEvent::PARTNER_PANEL_SHOWN);
}

} // namespace

void FightRoad::toGate(Owner& opener, const Ref<UserPveGate>& gate, const FightCost& cost,
                       const Callback<>& fightStarted) {
    // The cost is copied too, so the panel gets the price worked out when the road was entered.
    startRoad(opener, fightStarted, [gate, cost](ConfirmEmbattlePanel& panel, const UserDTO& partner) {
        panel.showPvEInfo(gate, cost, partner);
    });
}

void FightRoad::toArena(Owner& opener, const FightSender& sendFight, const Callback<>& fightStarted) {
    startRoad(opener, fightStarted, [sendFight](ConfirmEmbattlePanel& panel, const UserDTO& partner) {
        panel.showPvPInfo(sendFight, partner);
    });
}

} // namespace kordane
