/*
 * Guides the player from the home through the campaign gate, the choice of a partner and a drag in
 * the line-up to a fight, then home again. enterStep brings the player as far as the gate; after
 * that the events of initEvent drive the hints in the order in which the panels open. A lost
 * fight, or one whose outcome shows no win, leads back to pointAtGate, so that part can run
 * several times. Only pointAtHome saves the step, once the home is on screen.
 */
#include "module/guide/controller/steps/Step4Action.h"

#include "component/base/Navigation.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/model/IGateItem.h"
#include "module/guide/controller/steps/Lessons.h"
#include "module/guide/views/GuideMarks.h"
#include "module/hero/model/EmbattleHelper.h"

namespace kordane {

namespace {

/// What a lost fight answer leaves the lesson to learn from: the gates, as the server holds them.
constexpr Holdings FIGHT_TELLS = Holding::GATES;

/// Whether the client holds that gate as won.
bool isWon(Number chapterId, Number gateId) {
    // A chapter or gate that the client holds nothing of counts as not won, which sends the lesson
    // back to the gate and not home.
    const auto& kept = GameModel::ins().pveGates;
    const auto gates = kept.find(toInt<int64_t>(chapterId));
    if (gates == kept.end()) return false;
    const Ref<UserPveGate> gate = ArrayUtil::findBy(gates->second, &UserPveGate::pveGateId, gateId);
    return gate && gate->isWin != 0;
}

} // namespace

void Step4Action::initEvent() {
    on(GuideEvent::PARTNER_PANEL_SHOWN, [this] {
        show({.hole = Rect{25, 153, 589, 146}, .arrow = {{{524, 228}, Right}}, .speech = say(312, "stp4d2")});
        restartIfFetchFails({"friendClient.getFriendRecommendation"});
    });
    on(GuideEvent::PARTNERL_CHOOSEN, [this] {
        show({.hole = Rect{251, 785, 166, 64}, .arrow = {{{250, 816}, Right}}});
    });
    on(GuideEvent::CONFIRM_EMBATTLE_SHOWN, [this] { askForDrag(); });
    on(GuideEvent::EMBATTLE_SWITCHED, [this] { pointAtStart(); });
    on(GuideEvent::FIGHT_STARTED, [this] { awaitFight(); });
    on(GuideEvent::SHOW_FIGHT_RESULT_PANEL, [this] { pointAtResult(); });
    on(GuideEvent::WIN_PANEL_CLOSED, [this] { pointAtHome(); });
}

void Step4Action::enterStep() {
    if (ScreenConst::ins().currentScreen != ScreenConst::SCREEN_HOME) changeScreen(ScreenConst::SCREEN_HOME);
    show({.hole = CAMPAIGN_BUTTON.hole, .arrow = CAMPAIGN_BUTTON.arrow, .speech = say(385, "stp4d1")});
    awaitScreen(ScreenConst::SCREEN_HERO_ROAD, [this] { pointAtGate(); });
}

void Step4Action::pointAtGate() {
    show({.hole = Rect{470, 393, 142, 63}, .arrow = {{{469, 422}, Right}}});
    restartIfFetchFails({"pveClient.listPves", "pveClient.listUserPveGates"});
}

void Step4Action::askForDrag() {
    // Only a swap counts, and that takes two.
    if (!lineUpHeroAt(1)) return pointAtStart();

    show({.hole = Rect{43, 165, 273, 392}, .speech = say(600, "stp4d3")});
    marks().add<GuideHand>(Point{248, 473}, Point{100, 235}, 1.3s);
    EmbattleHelper::ins().noClick = true;
}

void Step4Action::pointAtStart() {
    show({.hole = Rect{236, 739, 167, 66}, .arrow = {{{235, 769}, Right}}});
}

void Step4Action::awaitFight() {
    show({});
    Number chapterId = unset;
    Number gateId = unset;
    // The row is held weakly and may be gone when the battle screen is left, so its ids are read
    // now and the listener captures the two numbers alone. If the row is gone already, both stay
    // unset.
    if (const auto row = FightDataCenter::ins().currentPveInfoItem.lock()) {
        chapterId = row->gate()->pveId;
        gateId = row->gate()->pveGateId;
    }
    // The battle screen is left without a result when the call fails. An answer that was lost may have been of a fight
    // that the server has fought: that one is not fought again.
    marks().listen(EventBus::ins(), GameEvent::CHANGE_SCREEN, [this, chapterId, gateId](std::string_view screenId) {
        // Entering the battle screen is a screen change too and says nothing about the outcome; a
        // change to another screen is what sets off the check.
        if (screenId == ScreenConst::SCREEN_FIGHT) return;
        awaitOutcome(
            FIGHT_TELLS, [chapterId, gateId] { return isWon(chapterId, gateId); }, [this] { pointAtHome(); },
            [this] {
                pointAtGate();
                changeScreen(ScreenConst::SCREEN_HERO_ROAD);
            });
    });
}

void Step4Action::pointAtHome() {
    show({.hole = Rect{18, 840, 91, 140}, .arrow = {{{97, 874}, Left}}, .speech = say(600, "stp4d4")});
    // Reached from the closed win panel and from the check after a lost answer, so the player may
    // stand on another screen than the one this hint is laid out for. If the campaign screen is up
    // already, it is not opened again.
    if (ScreenConst::ins().currentScreen != ScreenConst::SCREEN_HERO_ROAD) changeScreen(ScreenConst::SCREEN_HERO_ROAD);
    awaitScreen(ScreenConst::SCREEN_HOME, [this] { saveStep(); });
}

void Step4Action::pointAtResult() {
    // A win needs no wait here, since WIN_PANEL_CLOSED carries on to pointAtHome. After a defeat
    // the return to the campaign screen is awaited, and the lesson starts over at the gate. The
    // hole's top is at 816 after a win and at 784 after a defeat, and the arrow moves up by the
    // same 32.
    if (FightDataCenter::ins().fightData["winside"].toInt() == 1)
        return show({.hole = Rect{370, 816, 139, 62}, .arrow = {{{369, 845}, Right}}});

    show({.hole = Rect{370, 784, 139, 62}, .arrow = {{{369, 813}, Right}}, .speech = say(470, "guideLost")});
    awaitScreen(ScreenConst::SCREEN_HERO_ROAD, [this] { pointAtGate(); });
}

} // namespace kordane
