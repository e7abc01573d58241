/*
 * Lists the timed battles in three slots and starts a fight from the chosen one. Each showing asks
 * the server, and showBattles fills the slots with the running battles or, if there are none, with
 * the next ones as a preview. Slot index and position in _running are the same number, which is
 * how a press finds its gate.
 */
#include "module/trials/views/limit/LimitBattleFrame.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/award/AwardItemIcon.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/shadowroad/model/GateRules.h"
#include "module/shadowroad/views/EnergyOffer.h"
#include "module/shadowroad/views/FightRoad.h"
#include "module/trials/controller/TrialsCmds.h"
#include "platform/core/Callback.h"
#include "platform/display/Image.h"

namespace kordane {

LimitBattleFrame::LimitBattleFrame() {
    addAt<Scale9Image>({0, 0}, uiTexture("herohlistBg"), SIZE.width, 256);
    addAt<TextField>({20, 10}, 240, 48, GUtil::text("limitFTody"), titleStyle(36, 0xFFD45E));
    addAt<TextField>({416, 14}, 156, 40, "今日三场", rowStyle(24, HAlign::Right));
    _timeT = addAt<TextField>({28, 58}, 544, 36, GUtil::text("climitT"), rowStyle(25));
    _awardLine = addAt({0, 100});
    _awardLine->addAt<TextField>({16, 40}, 90, 28, GUtil::text("rateAward") + ":", rowStyle(21));
    _awardIcons = _awardLine->addAt({108, 0});
    _awardLine->visible = false; // until battles have come

    for (size_t i = 0; i < LimitBattleFightItem::COUNT; ++i) {
        // The slots stand 198 apart, at x 14, 212 and 410.
        _slots.push_back(addAt<LimitBattleFightItem>({14 + 198.0 * static_cast<double>(i), 262}, i));
        // at() finds a gate because a slot's button is enabled only when it was filled from
        // _running.
        listen(*_slots.back(), LimitBattleFightItem::SELECT, [this](size_t index) { setUpFight(_running.at(index)); });
    }

    listen(*this, ADDED_TO_STAGE, [this] {
        send<GetLimitBattlesCmd>(owned([this](const amf::Value& answer) { showBattles(answer); }));
        lockBelow(PveTypeConst::ins().limitOpenLevel);
    });
}

void LimitBattleFrame::showBattles(const amf::Value& answer) {
    _running = gatesOf(answer["userPveGate"]);
    const bool now = !_running.empty();
    // The next battles are kept out of _running, as they can be seen but not fought.
    const RefList<UserPveGate> shown = now ? _running : gatesOf(answer["userPveGateNext"]);
    // Slots beyond the list are emptied: with two battles, slots 0 and 1 get gates and slot 2 gets
    // null. The flag keeps the buttons of a preview disabled.
    for (size_t i = 0; i < _slots.size(); ++i)
        _slots[i]->renderData(i < shown.size() ? shown[i]->pveGate : nullptr, now);

    _awardLine->visible = !shown.empty();
    if (shown.empty()) return _timeT->setText("限时战场已结束，欢迎明天再来");
    // The first battle's time and awards stand for all those shown, so the empty list has to
    // return before this.
    _timeT->setText(GUtil::text(now ? "climitT" : "nlimitT") + shown.front()->pveGate->time);
    showAwards(shown.front()->pveGate->awardTipsList);
}

void LimitBattleFrame::showAwards(const RefList<AwardItem>& awards) {
    constexpr double ICON_STRIDE = 180;
    // Clears the icons of the answer before, which would otherwise pile up with each showing. New
    // ones start at x 0, then 180, 360.
    _awardIcons->removeChildren();
    Point place;
    for (const auto& award : awards) {
        _awardIcons->addAt<AwardItemIcon>(place, WHITE)->showInfo(award);
        place.x += ICON_STRIDE;
    }
}

// Energy comes first; the road to the gate is taken only in its callback, and the screen to return
// to is noted by the callback handed on to FightRoad.
void LimitBattleFrame::setUpFight(const Ref<UserPveGate>& gate) {
    const int needEnergy = gate->pveGate->needEnergy;
    const Callback<> fightStarted = owned([] { FightDataCenter::ins().screenBeforFight = ScreenConst::SCREEN_TRIALS; });
    EnergyOffer::requireEnergy(*this, needEnergy, owned([this, gate, needEnergy, fightStarted] {
        FightRoad::toGate(*this, gate, {.energy = needEnergy}, fightStarted);
    }));
}

} // namespace kordane
