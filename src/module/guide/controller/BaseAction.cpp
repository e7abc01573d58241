#include "module/guide/controller/BaseAction.h"

#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include "component/base/BasePanel.h"
#include "component/base/Navigation.h"
#include "component/hint/GuideMaskManager.h"
#include "component/hint/Hints.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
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
/// How long the player waits on the server's word with nothing to do before being offered to ask at once. With the
/// time that a slow answer takes, the mask never stays blank for more than a few seconds.
constexpr std::chrono::seconds PATIENCE{3};

constexpr double SPEAKER_LEFT = 25;
constexpr double RETRY_TOP = 600;

/// The position of each hero of the line-up, as the client holds it.
std::map<Number, int> heldLineUp() {
    std::map<Number, int> lineUp;
    for (const auto& hero : GameModel::ins().getAllHeros()) {
        if (hero->isUsed != 0) lineUp[hero->id] = hero->position;
    }
    return lineUp;
}

} // namespace

void BaseAction::start() {
    awaitHoldings(needs(), [this] {
        initEvent();
        enterStep();
    });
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
        const auto retry = [this, next] {
            offerRetry([this, next] {
                // Whoever was to be saved carries the position already.
                RefList<UserHero> lineUp = GameModel::ins().getAllHeros();
                std::erase_if(lineUp, [](const Ref<UserHero>& hero) { return hero->isUsed == 0; });
                send<SaveEmbattleByHerosCmd>(lineUp);
                awaitLineUpSaved(next);
            });
        };
        // A save that the server refused did nothing. Only one whose answer was lost or could not be read may have
        // been carried out, and then the heroes are being asked for again: those that the server holds tell.
        if (!Resync::ins().settling(Holding::HEROES)) return retry();
        const auto sent = heldLineUp();
        awaitOutcome(
            Holding::HEROES, [sent] { return !GlobalVars::ins().embattleChanged && heldLineUp() == sent; }, next,
            retry);
    });
}

void BaseAction::restartIfFetchFails(const std::vector<std::string_view>& fetches) {
    for (const std::string_view fetch : fetches) onCallFailed(fetch, [this] { offerRetry([this] { restart(); }); });
}

void BaseAction::awaitOutcome(Holdings telling, std::function<bool()> carriedOut, const Continuation& done,
                              const Continuation& notDone) {
    awaitHoldings(telling, [carriedOut = std::move(carriedOut), done, notDone] { carriedOut() ? done() : notDone(); });
}

void BaseAction::awaitHoldings(Holdings holdings, const Continuation& next) {
    if (!Resync::ins().settling(holdings)) return next();

    show({.hole = GuideMaskManager::NO_HOLE});
    goOnOnceHeld(holdings, next);
    delayCall(marks(), PATIENCE, [this, holdings, next] {
        show({.hole = GuideMaskManager::NO_HOLE, .speech = say(RETRY_TOP, "guideRetry")});
        goOnOnceHeld(holdings, next);
        awaitTap([this, holdings, next] {
            Resync::ins().askNow(holdings);
            awaitHoldings(holdings, next);
        });
    });
}

void BaseAction::goOnOnceHeld(Holdings holdings, const Continuation& next) {
    setInterval(marks(), OUTCOME_CHECK, [this, holdings, next] {
        if (Resync::ins().settling(holdings)) return;
        // The wait and its offer go, whatever the next hint is.
        dropMarks();
        next();
    });
}

void BaseAction::onCallFailed(std::string_view call, const Continuation& failed) {
    marks().listen(EventBus::ins(), GuideEvent::CALL_FAILED, [call, failed](const std::string& name) {
        if (name == call) failed();
    });
}

void BaseAction::closePanels() {
    for (const auto& node : std::vector(Stage::game().children())) {
        if (const auto panel = std::dynamic_pointer_cast<BasePanel>(node)) panel->closeSelf();
    }
}

void BaseAction::restart() {
    cancelAll();
    dropMarks();
    removeComponent();
    closePanels();
    if (ScreenConst::ins().currentScreen != ScreenConst::SCREEN_HOME) changeScreen(ScreenConst::SCREEN_HOME);
    start();
}

void BaseAction::saveStep() {
    cancelAll();
    dropMarks();
    send<SaveGuideStepCmd>(_globalStep, owned([this] {
                               // A save whose answer was lost may have been carried out: the player's record tells.
                               awaitOutcome(
                                   Holding::RECORD, [this] { return GameModel::ins().guideStep() != _globalStep; },
                                   [this] {
                                       show({});
                                       EventBus::ins().dispatch(GuideEvent::ENTER_STEP, GameModel::ins().guideStep());
                                   },
                                   [this] { offerRetry([this] { saveStep(); }); });
                           }));
}

void BaseAction::offerRetry(const Continuation& retry) {
    show({.hole = GuideMaskManager::NO_HOLE, .speech = say(RETRY_TOP, "guideRetry")});
    awaitTap([this, retry] {
        show({});
        retry();
    });
}

} // namespace kordane
