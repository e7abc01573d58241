/*
 * Takes one fight from the server's record to the way out, driven by events from the bus. A record
 * starts the intro and the loading side by side, and the playback begins when both are done,
 * whichever ends last. A replay uses the same entry, since the two flags keep their values until
 * the fight is cleared. A new record, the exit and the removal from the stage share one clean-up,
 * which therefore has to bear being run twice in a row.
 */
#include "module/fight/views/FightScreen.h"

#include <algorithm>
#include <utility>

#include "component/base/Navigation.h"
#include "foundation/manager/LoadingManager.h"
#include "foundation/model/GlobalVars.h"
#include "module/fight/controller/FightController.h"
#include "module/fight/controller/FightDataParser.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/AddPartnerPanel.h"
#include "module/fight/views/EffectMovieManager.h"
#include "module/fight/views/FightGuideTrigger.h"
#include "module/fight/views/FightView.h"
#include "platform/display/Stage.h"

namespace kordane {

namespace {

void toggleBars(bool shown) {
    EventBus::ins().dispatch(GameEvent::TOGGLE_CONTROLBAR, shown);
    EventBus::ins().dispatch(GameEvent::TOGGLE_ANNOUNCEMENT, shown);
}

void usePartner() {
    const auto partner = FightDataCenter::ins().currentPartner;
    if (!partner) return;
    partner->isUsedToday = true;
    std::erase(GameModel::ins().partnerToUseAry(), partner);
}

void announceCampaignNews() {
    if (GlobalVars::ins().newPveOpen) EventBus::ins().dispatch(GameEvent::SHOW_NEW_PVE_OPEN);
    if (GlobalVars::ins().guideOpenBox) EventBus::ins().dispatch(GameEvent::GUIDE_TO_OPEN_BOX);
}

} // namespace

FightScreen::FightScreen() : GameScreen(Background::None) {
    // It fills the stage, where other screens leave room for the notice bar.
    y = -40;
    clipRect = Stage::game().localBounds();
    _backBtn->visible = false;

    const auto background = add();
    background->add<Image>(uiTexture("fightSceneBg"))->setScale(2);
    background->opaque = true;
    background->touchable = false;
    background->flatten();
    addChild(FightView::ins().shared_from_this());
    _intro = add<VersusIntro>();

    listen(*this, ADDED_TO_STAGE, [] {
        toggleBars(false);
        LoadingManager::ins().showDataLoading(0);
    });
    listen(*this, REMOVED_FROM_STAGE, [this] {
        clearFight();
        toggleBars(true);
    });

    EventBus& bus = EventBus::ins();
    listen(bus, GameEvent::SHOW_FIGHT, [this](const amf::Value& fightData) { showFight(fightData); });
    listen(bus, GameEvent::SHOW_FIGHT_RESULT, [this] { showResult(); });
    listen(bus, GameEvent::REPLAY_FIGHT, [this] { tryStart(); });
    listen(bus, GameEvent::EXIT_FIGHT_SCREEN, [this](bool callerChangesScreen) { exitFight(callerChangesScreen); });
}

void FightScreen::showFight(const amf::Value& fightData) {
    // Comes before the stage test: the fight has been fought, so the partner is spent even if the
    // player has left the screen in the meantime.
    usePartner();
    if (!stage()) return;
    // Has to run before the parser, because the clean-up also wipes what the parser has stored.
    clearFight();
    _intro->play(fightData, owned([this] {
                     _introDone = true;
                     tryStart();
                 }));
    FightDataParser::parseFightData(fightData);
    loadPictures();
}

// Loads the effects first and the portraits after them. The callbacks get the progress, so values
// below 1 are passed over. Both belong to `_loads`, through which `clearFight` cancels them;
// otherwise an abandoned load could still start a playback.
void FightScreen::loadPictures() {
    _loading = true;
    EffectMovieManager::ins().enqueueAtlases();
    AssetUtil::ins().uiAsset.loadQueue(_loads.owned([this](double effects) {
        if (effects < 1) return;
        AssetUtil::ins().fightAsset.loadQueue(_loads.owned([this](double portraits) {
            if (portraits < 1) return;
            _loading = false;
            tryStart();
            LoadingManager::ins().hideDataLoading();
        }));
    }));
}

// Called when the intro ends, when the portraits are in, and for a replay. If the intro ends
// first, `_loading` sends the call back, and the loader's later call starts the fight. For a
// replay both conditions still hold, so the old cards are cleared and new ones dealt at once.
void FightScreen::tryStart() {
    if (!_introDone || _loading) return;
    _intro->stop();
    FightView::ins().clearViews();
    FightView::ins().startFight();
    FightController::ins().startup();
}

void FightScreen::showResult() {
    const FightDataCenter& fight = FightDataCenter::ins();
    if (!fight.fightData.isNull()) {
        _win = fight.gains.won;
        if (_win) {
            if (!_winPanel) _winPanel = make<WinPanel>();
            _winPanel->showResult(fight.gains);
            _winPanel->open(105);
        } else {
            if (!_losePanel) _losePanel = make<LosePanel>();
            _losePanel->showResult(fight.gains);
            _losePanel->open(40);
        }
    }
    // Stands outside the test for a record, so the guide hears of the result even when no panel
    // opens.
    triggerFightGuide(GuideEvent::SHOW_FIGHT_RESULT_PANEL);
}

void FightScreen::exitFight(bool callerChangesScreen) {
    clearFight();
    if (!callerChangesScreen) changeScreen(FightDataCenter::ins().screenBeforFight);
    // The news waits its turn: when a partner is offered, it is announced by the callback given to
    // that panel. The offer reads `_win` and `currentPartner` after the clean-up, so `clearFight`
    // must leave both alone.
    if (!isInFightGuide() && !offerPartner()) announceCampaignNews();
}

void FightScreen::clearFight() {
    _loads.cancelAll();
    // Takes the loading display down only if this screen's load was still running, and lowers the
    // flag in the same step, so a second clean-up doesn't hide it again.
    if (std::exchange(_loading, false)) LoadingManager::ins().hideDataLoading();
    _introDone = false;
    _intro->stop();
    FightView::ins().clearViews();
    FightDataParser::cleanUp();
}

bool FightScreen::offerPartner() {
    const auto partner = FightDataCenter::ins().currentPartner;
    if (!_win || GlobalVars::ins().isPvP || !partner || !partner->isRecommended()) return false;
    std::vector<Number>& offered = GameModel::ins().addedFriendIds;
    if (std::ranges::find(offered, partner->userId) != offered.end()) return false;
    // The id is noted when the offer is made, not when it is accepted, so a player who was turned
    // down isn't offered again.
    offered.push_back(partner->userId);

    const auto panel = make<AddPartnerPanel>(owned(announceCampaignNews));
    panel->open(40);
    panel->showPlayerInfo(*partner);
    return true;
}

} // namespace kordane
