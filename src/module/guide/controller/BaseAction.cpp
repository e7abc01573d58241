#include "module/guide/controller/BaseAction.h"

#include <chrono>
#include <utility>
#include <vector>

#include "component/base/BasePanel.h"
#include "component/base/Navigation.h"
#include "component/hint/GuideMaskManager.h"
#include "component/hint/Hints.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Resync.h"
#include "module/guide/controller/GuideCmds.h"
#include "module/hero/controller/SaveEmbattleCmds.h"
#include "module/hero/model/EmbattleHelper.h"
#include "platform/core/Timers.h"
#include "platform/display/Stage.h"

namespace kordane {

namespace {

/// How often a step looks whether the server's word has come after a call whose outcome is not known.
constexpr std::chrono::milliseconds OUTCOME_CHECK{250};

} // namespace

namespace {

constexpr double SPEAKER_LEFT = 25;

void closeAllPanels() {
    for (const auto& node : std::vector(Stage::game().children())) {
        if (const auto panel = std::dynamic_pointer_cast<BasePanel>(node)) panel->closeSelf();
    }
}

} // namespace

void BaseAction::start() {
    initEvent();
    enterStep();
}

void BaseAction::stop() {
    cancelAll();
    dropMarks();
    removeComponent();
}

void BaseAction::show(const Hint& hint) {
    dropMarks();
    hideHints();
    if (hint.hole) GuideMaskManager::ins().showMask(*hint.hole, hint.dimming);
    if (hint.speech) NPCManager::ins().showNPC({SPEAKER_LEFT, hint.speech->top}, hint.speech->markup);
    if (hint.arrow) GuideArrowManager::ins().showArrow(hint.arrow->tip, hint.arrow->direction);
    _marks = Stage::game().add();
}

void BaseAction::dropMarks() {
    EmbattleHelper::ins().noClick = false;
    if (const auto old = std::exchange(_marks, nullptr)) {
        old->removeFromParent();
        old->dispose();
    }
}

void BaseAction::awaitTap(const Continuation& next) {
    const auto catcher = marks().add<Box>();
    catcher->setSize(Stage::game().size());
    listen(*catcher, Node::TAP, [this, next] {
        dropMarks();
        next();
    });
}

void BaseAction::awaitScreen(std::string_view screenId, const Continuation& next) {
    marks().listen(EventBus::ins(), GameEvent::CHANGE_SCREEN, [screenId, next](std::string_view shown) {
        if (shown == screenId)
            next();
        else if (shown != ScreenConst::SCREEN_HOME)
            changeScreen(ScreenConst::SCREEN_HOME);
    });
}

void BaseAction::awaitLineUpSaved(const Continuation& next) {
    marks().listen(EventBus::ins(), GuideEvent::EMBATTLE_SAVED, next);
    onCallFailed("heroClient.saveEmbattle", [this, next] {
        offerRetry([this, next] {
            // Whoever was to be saved carries the position already.
            RefList<UserHero> lineUp = GameModel::ins().getAllHeros();
            std::erase_if(lineUp, [](const Ref<UserHero>& hero) { return hero->isUsed == 0; });
            send<SaveEmbattleByHerosCmd>(lineUp);
            awaitLineUpSaved(next);
        });
    });
}

void BaseAction::restartIfFetchFails(const std::vector<std::string_view>& fetches) {
    for (const std::string_view fetch : fetches) onCallFailed(fetch, [this] { offerRetry([this] { restart(); }); });
}

void BaseAction::awaitOutcome(std::function<bool()> carriedOut, const Continuation& done, const Continuation& notDone) {
    show({.hole = GuideMaskManager::NO_HOLE});
    setInterval(marks(), OUTCOME_CHECK, [carriedOut = std::move(carriedOut), done, notDone] {
        if (Resync::ins().settling()) return;
        carriedOut() ? done() : notDone();
    });
}

void BaseAction::onCallFailed(std::string_view call, const Continuation& failed) {
    marks().listen(EventBus::ins(), GuideEvent::CALL_FAILED, [call, failed](const std::string& name) {
        if (name == call) failed();
    });
}

void BaseAction::restart() {
    cancelAll();
    dropMarks();
    removeComponent();
    closeAllPanels();
    if (ScreenConst::ins().currentScreen != ScreenConst::SCREEN_HOME) changeScreen(ScreenConst::SCREEN_HOME);
    start();
}

void BaseAction::saveStep() {
    cancelAll();
    dropMarks();
    send<SaveGuideStepCmd>(_globalStep, owned([this] { offerRetry([this] { saveStep(); }); }));
}

void BaseAction::offerRetry(const Continuation& retry) {
    show({.hole = GuideMaskManager::NO_HOLE, .speech = say(600, "guideRetry")});
    awaitTap([this, retry] {
        show({});
        retry();
    });
}

} // namespace kordane
