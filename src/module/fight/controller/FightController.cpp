/*
 * Drives the playback as a chain: the opening show hands over to `nextOrder`, which starts a
 * player for one action, and the end of that action leads back to it, directly or through a
 * lesson. `_index` is the shared cursor and already points past the action being played. The
 * delays, listeners and lesson callback that continue the chain are held by `_sequence`, so
 * cancelling that one owner halts it.
 */
#include "module/fight/controller/FightController.h"

#include <algorithm>
#include <utility>

#include "foundation/model/GlobalVars.h"
#include "foundation/vos/fight/Round.h"
#include "module/fight/model/FightConst.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/FightView.h"
#include "platform/display/Stage.h"
#include "platform/tween/Timeline.h"

namespace kordane {

namespace {

/// Arena fights leave the flags as the last gate fight set them.
bool isGuideFight(Number gateId) {
    const FightConst& flags = FightConst::ins();
    return !GlobalVars::ins().isPvP && flags.isGuidePve && flags.currentGFightId == gateId;
}

bool fellsFirstLane(const Action& action) {
    constexpr uint32_t FIRST_ENEMY_KEY = 9;
    const auto target = firstTargetOf(action);
    return target && target->pos == 1 && target->key == FIRST_ENEMY_KEY && target->leftHp == 0;
}

// Looks for a hit that leaves one of the player's own leads at 0 or less. A position change, a
// missed hit and a target without a card do not count. A wrapped `leftHp` of 4294967291 is read as
// -5 and so does count.
bool fellsOwnLead(const Ref<Action>& action) {
    if (!action->to || action->id == ActionInfoConst::CHANGE_POS) return false;
    return std::ranges::any_of(action->to->targets, [](const Ref<Target>& target) {
        const auto card = FightDataCenter::ins().getRoleCardByKey(target->key);
        return card && card->isLead() && card->roleData.selfSide && !target->miss && lifeLeft(*target) <= 0;
    });
}

} // namespace

void FightController::parseFightData(const amf::Value& fightData) {
    _actions.clear();
    for (const auto& round : fightData["rounds"].list<Round>()) {
        // The round's number is written onto the action itself, since the list keeps no rounds:
        // rounds of 3 and 2 actions give 5 entries, the last two with the second round's number.
        for (const auto& action : round->actions) _actions.emplace_back(action)->round = round->round;
    }
}

void FightController::startup() {
    stop();
    _index = 0;
    FightDataCenter::ins().isSelfLeadAlive = true;
    _sequence.listen(FightView::ins(), FightView::SKIP, [this] { skipFight(); });
    openingShow();
}

void FightController::skipFight() {
    // This drops the wait for COMPLETE but leaves `_player` in place, so the current action can
    // still finish.
    _sequence.cancelAll();
    // No card will show these falls, yet the lose panel must not blame the round limit.
    if (std::ranges::any_of(_actions, fellsOwnLead)) FightDataCenter::ins().isSelfLeadAlive = false;
    FightView::ins().fightCompleteHandler();
}

void FightController::dispose() {
    stop();
    _actions.clear();
}

void FightController::stop() {
    _sequence.cancelAll();
    _player.reset();
    if (const auto lesson = std::exchange(_lesson, nullptr)) lesson->removeFromParent();
}

void FightController::openingShow() {
    const FightDataCenter& fight = FightDataCenter::ins();
    // The tween ends at the card's present y, so the cards must be on their slots by now: one at
    // 310 starts from 230.
    for (const auto& card : fight.enemySideRoles) tween(*card, 0.5s).from(Prop::Y, card->y - 80);

    // The player's cards rise as one pack, and are then dealt to their slots.
    const auto show = timeline(_sequence);
    for (const auto& card : fight.selfSideRoles) {
        card->setPosition(320, 950);
        card->setScale(0.4);
        show->with(*card, 1.7s).delay(0.1s).to(Prop::Y, 610).to(Prop::Scale, 1.4).ease(Ease::BackOut);
    }
    Seconds turn = 0s;
    for (const auto& card : fight.selfSideRoles) {
        // The first card opens a new step after the rise and the others join it, each 0.1 s later:
        // the third waits 0.2 s.
        Tween& deal = turn == 0s ? show->append(*card, 0.5s) : show->with(*card, 0.5s);
        deal.delay(turn).moveTo(card->getHomePoint()).to(Prop::Scale, 1);
        turn += 0.1s;
    }
    show->then(
        [this] { isGuideFight(FightConst::GUIDE_PVE_ID1) ? teach(FightLesson::Topic::FrontLanes) : nextOrder(); });
}

void FightController::nextOrder() {
    // A loop, so that a long run of actions that end at once does not grow the stack.
    while (_index < _actions.size()) {
        const Ref<Action> action = _actions[_index++];
        FightView::ins().setRound(action->round);
        _player = make<ActionController>();
        _player->start(action->from ? FightDataCenter::ins().getRoleCardByKey(action->from->key) : nullptr, action);
        // An action that ended within `start` sent COMPLETE before this listener existed, so
        // waiting for it would stall the fight.
        if (!_player->isOver()) {
            _sequence.listen(*_player, ActionController::COMPLETE, [this] { actionCompleteHandler(); });
            return;
        }
        if (lessonAfter(*action)) return actionCompleteHandler();
    }
    playOver();
}

void FightController::actionCompleteHandler() {
    const auto topic = lessonAfter(*_actions[_index - 1]);
    if (!topic) return nextOrder();
    delayCall(_sequence, 0.3s, [this, topic] { teach(*topic); });
}

void FightController::playOver() {
    // The pause belongs to `_sequence`, so a skip during it cancels this call and the result is
    // not asked for twice.
    delayCall(_sequence, 0.5s, [] { FightView::ins().fightCompleteHandler(); });
}

std::optional<FightLesson::Topic> FightController::lessonAfter(const Action& action) const {
    if (!fellsFirstLane(action)) return {};
    const bool supportStepsIn = _index < _actions.size() && _actions[_index]->name == "movePosition";
    if (isGuideFight(FightConst::GUIDE_PVE_ID2) && supportStepsIn) return FightLesson::Topic::Support;
    if (isGuideFight(FightConst::GUIDE_PVE_ID3)) return FightLesson::Topic::BrokenLane;
    return {};
}

void FightController::teach(FightLesson::Topic topic) {
    _lesson = Stage::game().add<FightLesson>(topic, _sequence.owned([this] {
        _lesson.reset();
        nextOrder();
    }));
}

} // namespace kordane
