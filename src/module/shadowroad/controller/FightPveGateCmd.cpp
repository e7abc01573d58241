/*
 * Sends a gate fight, moves to the battle screen while the answer is pending, and later works the
 * record into the gate. By the time fought runs, the base class has checked the record and booked
 * the cost. The row or tile held in FightDataCenter decides whether campaign or elite rules apply;
 * if neither is there any more, no gate is changed. The battle is told last, when the gate and its
 * view are up to date.
 */
#include "module/shadowroad/controller/FightPveGateCmd.h"

#include <algorithm>
#include <utility>

#include "component/base/Navigation.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/fight/model/FightConst.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/shadowroad/model/GateRules.h"
#include "module/shadowroad/service/PveDelegate.h"

namespace kordane {

namespace {

/// Above this level a beaten boss points the player at the trials.
constexpr int LAST_LEVEL_WITHOUT_TRIALS = 4;

// A pveOpenCount of 2 or more opens the next chapter at once. At 1 or less the count stays as it
// is, and guideOpenBox is set instead.
void closeChapter() {
    if (GameModel::ins().pveOpenCount > 1) return openNextChapter();
    // The second chapter waits for the lesson of the box.
    EventBus::ins().dispatch(GameEvent::HEROROAD_DATA_CHANGED, nullptr);
    GlobalVars::ins().guideOpenBox = true;
}

void announceBeatenBoss() {
    EventBus::ins().dispatch(GameEvent::SHOW_SYS_AWD_AT);
    const auto& user = GameModel::ins().userBase();
    if (user && user->level > LAST_LEVEL_WITHOUT_TRIALS) EventBus::ins().dispatch(GameEvent::SHOW_TRAIL_ATTENTION);
}

void applyToCampaignGate(const Ref<UserPveGate>& gate, int stars, bool won) {
    // Read before isWin is set below, or a first win would never count as the first fight. A lost
    // fight leaves isWin at 0, so the next try still counts as first.
    const bool firstFight = gate->isWin == 0;
    FightDataCenter::ins().isFirstFight = firstFight;
    if (won) gate->isWin = 1;
    // Without stars no gate opens, no event goes out and the best result stays as it was.
    if (stars <= 0) return;

    // The gates of the chapter that the client holds, which the rows on the way back show.
    const auto& kept = GameModel::ins().pveGates;
    if (const auto gates = kept.find(toInt<int64_t>(gate->pveId)); gates != kept.end())
        openGateAfter(gates->second, *gate);
    if (firstFight) EventBus::ins().dispatch(GameEvent::PVE_GATE_WIN, gate);
    // This needs the star count from before the fight, so it must stay above the line that raises
    // it.
    if (firstFight && isBoss(*gate) && gate->star == 0) announceBeatenBoss();
    // The best result is kept: a gate with 3 stars that is fought again for 1 stays at 3.
    gate->star = std::max(gate->star, stars);
    if (firstFight && gate->pveGate->gateType == GateType::BIG_BOSS) closeChapter();
    EventBus::ins().dispatch(GameEvent::RERENDER_CURRENT_PVE);
}

void applyToEliteGate(UserPveGate& gate, int stars) {
    // Fewer than one star means that the gate was not beaten before, so this too is tested before
    // the stars are raised.
    if (gate.star < 1) EventBus::ins().dispatch(GameEvent::SHOW_SYS_AWD_AT);
    gate.star = std::max(gate.star, stars);
}

} // namespace

FightPveGateCmd::FightPveGateCmd(Number gateId, const RefList<Embattle>& embattles, FightCost cost)
    : FightCmd(std::move(cost)) {
    GlobalVars::ins().isPvP = false;
    FightConst::ins().markGate(gateId);
    PveDelegate(*this).fightPveGateV2(gateId, embattles);
    changeScreen(ScreenConst::SCREEN_FIGHT);
}

void FightPveGateCmd::fought(amf::Value record) {
    FightDataCenter& fight = FightDataCenter::ins();
    const int stars = record["star"].toInt();
    fight.storeFight(record);
    if (const auto row = fight.currentPveInfoItem.lock()) {
        applyToCampaignGate(row->gate(), stars, record["winside"].toInt() == 1);
        row->refreshStatus();
    } else if (const auto tile = fight.currentElitePveItem.lock()) {
        applyToEliteGate(*tile->gate(), stars);
        tile->refreshStatus();
    }
    endHandOver();
    EventBus::ins().dispatch(GameEvent::SHOW_FIGHT, fight.fightData);
}

void openNextChapter() {
    int& openCount = GameModel::ins().pveOpenCount;
    // The sum is made as a double, so it cannot overflow an int before toInt converts it.
    openCount = toInt(openCount + 1.0);
    GlobalVars::ins().newPveOpen = true;
    EventBus::ins().dispatch(GameEvent::HEROROAD_DATA_CHANGED, nullptr);
}

} // namespace kordane
