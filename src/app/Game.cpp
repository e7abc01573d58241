/*
 * Takes the player from an empty stage to the running game as a chain of callbacks: the two asset
 * queues load one after the other, the server choice opens, the initial data arrives, and the
 * guide or the home follows. Each stage starts the next, so nothing here waits or blocks. The
 * player's data goes into `GameModel` before either road is taken, because both roads read it from
 * there. Both also end up in `buildFrame`, which makes the frame once however often it is called.
 */
#include "app/Game.h"

#include <array>
#include <string>
#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/base/RootManager.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/manager/LoadingManager.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/GameServiceLocator.h"
#include "foundation/utils/GameStatisticsUtil.h"
#include "module/announcement/controller/NoticeCmds.h"
#include "module/announcement/views/AlertNoticePanel.h"
#include "module/dailylogin/model/DailyPrompt.h"
#include "module/dailylogin/views/DailyLoginPanel.h"
#include "module/guide/controller/GuideManager.h"
#include "module/shop/controller/PayAwardCmds.h"
#include "platform/storage/LocalRecord.h"

namespace kordane {
namespace {

constexpr std::array INTERFACE_ATLASES{"bg.atf",       "dloading.atf", "equip.atf", "fonts.atf",
                                       "heroicon.atf", "pveicon.atf",  "uia.png",   "shineFrame.atf"};
constexpr std::array SOUNDS{"yh",   "vs",      "ay",    "bubble", "click",  "critical", "hide",
                            "hit",  "show",    "hpup",  "fight",  "earth",  "water",    "fire",
                            "wind", "thunder", "jutsu", "equip",  "opennew"};
/// What only the way in and the guide show.
constexpr std::array NEWCOMER_PICTURES{"serverPanelBg", "posSelected", "guideHand"};

// Queues a picture together with the sheet description beside it: "assets/atlas/bg.atf" also
// queues "assets/atlas/bg.xml". Only the text after the last dot is replaced, so every atlas needs
// an .xml of the same name in the same folder.
void enqueueAtlas(AssetManager& holder, const std::string& picture) {
    holder.enqueue(picture);
    holder.enqueue(picture.substr(0, picture.rfind('.')) + ".xml");
}

} // namespace

// The screen is added before loading starts because the progress callback calls it without a null
// check.
Game::Game() : _initScreen(add<InitScreen>()) {
    loadAssets();
}

void Game::loadAssets() {
    AssetUtil& assets = AssetUtil::ins();
    enqueueAtlas(assets.guideAsset, "assets/guide.atf");
    for (const std::string atlas : INTERFACE_ATLASES) enqueueAtlas(assets.uiAsset, "assets/atlas/" + atlas);
    for (const std::string sound : SOUNDS) assets.uiAsset.enqueue("assets/sound/" + sound + ".mp3");

    // The guide atlas comes first: the server panel and the hints must not open without it.
    assets.guideAsset.loadQueue(owned([this, &assets](double guideRatio) {
        // Progress below 1 is ignored; the interface queue starts only when the guide queue
        // reports that it is complete.
        if (guideRatio < 1) return;
        assets.uiAsset.loadQueue(owned([this](double ratio) {
            _initScreen->showProgress(ratio);
            if (ratio == 1) assetsLoaded();
        }));
    }));
}

void Game::assetsLoaded() {
    // The theme is built from the interface holder, so it can't be installed before that queue has
    // finished.
    Scope::install<Theme>(AssetUtil::ins().uiAsset);
    // The listener is in place before the servers are requested, so no choice can come too early.
    // An event without a server is ignored.
    _serverChoice = listen(EventBus::ins(), GameEvent::ENTER_GAME, [this](const Ref<Server>& server) {
        if (server) enterServer(*server);
    });
    _initScreen->requestServers();
}

void Game::enterServer(const Server& server) {
    GameServiceLocator::ins().enterServer(server);
    LoadingManager::ins().showDataLoading();
    // The responder is held in `_entry` until the data arrives. The server choice keeps listening
    // meanwhile, so a further choice puts a new responder in its place.
    _entry = make<GetInitDataResponder>(
        owned([this](const amf::Value& initData, bool isNewGuy) { entered(initData, isNewGuy); }),
        _initScreen->owned([this] { _initScreen->allowEntry(); }));
}

void Game::entered(const amf::Value& initData, bool isNewGuy) {
    // The choice has to stop here: `enterServer` uses `_initScreen`, which is null from the
    // exchange below onwards.
    _serverChoice.cancel();
    _entry.reset();
    std::exchange(_initScreen, nullptr)->removeFromParent();

    GameModel::ins().setVip(initData["vip"].record<Vip>());
    GameModel::ins().setUserBase(initData["userBase"].record<UserBase>());
    GlobalVars::ins().isFirstEnergy = initData["isFirstEnergy"].toInt();
    GlobalVars::ins().appkey = initData["google_play_pay_rsa_key"].toText();

    LoadingManager::ins().hideDataLoading();
    AssetUtil::ins().uiAsset.removeTexture("enterBtnTexture");
    isNewGuy ? startGuide() : welcomeBack();
}

void Game::startGuide() {
    EventBus& bus = EventBus::ins();
    // The switches are reset before the frame is built, since the frame's constructor reads both
    // of them from the record.
    _guideRoad.listen(bus, GuideEvent::NEW_USER_CREATED, [this] {
        // Whoever had the device before may have silenced it.
        for (const char* key : {"muteMusic", "muteSound"}) LocalRecord::ins().set(key, false);
        LocalRecord::ins().flush();
        buildFrame();
    });
    _guideRoad.listen(bus, GuideEvent::ENTER_STEP, [](int step) { GuideManager::ins().enterStep(step); });
    _guideRoad.listen(bus, GuideEvent::GUIDE_OVER, [this] {
        checkDailyLogin();
        _guideRoad.cancelAll();
    });

    // Without a user base there is no player yet: the guide starts at step 1 and the frame waits
    // for NEW_USER_CREATED. With one, the frame is built at once and the guide resumes at the step
    // held in the model.
    if (!GameModel::ins().userBase()) return GuideManager::ins().enterStep(1);
    buildFrame();
    GuideManager::ins().enterStep(GameModel::ins().guideStep());
}

// Needs a user base in the model, because the daily-login check and the statistics below
// dereference it.
void Game::welcomeBack() {
    buildFrame();
    for (const char* picture : NEWCOMER_PICTURES) AssetUtil::ins().guideAsset.removeTexture(picture);

    checkDailyLogin();
    send<GetAlertNoticeCmd>(owned([](const RefList<AlertNotice>& notices) {
        if (notices.empty()) return;
        const auto panel = make<AlertNoticePanel>();
        panel->showDailyLogins(notices);
        panel->open(80);
    }));
    GameStatisticsUtil::ins().setUserId(numberText(GameModel::ins().userBase()->userId));
    GameStatisticsUtil::ins().sendInitStatistics("znshowhome");
    send<ListPayAwardsCmd>();
}

void Game::checkDailyLogin() {
    const DailyPrompt now = DailyPrompt::today(GameModel::ins().userBase()->userId);
    if (!isPromptDue(DailyPrompt::last(), now)) return;
    // The day counts as shown only once the popup has been seen through, so a failed load, or a game that ends before
    // the award is claimed, shows it again on the next entry.
    make<DailyLoginPanel>(owned([now] { now.save(); }))->open(70);
}

void Game::buildFrame() {
    // A second call must not add another frame with its own listeners and timer.
    if (_frame) return;
    _frame = add<GameFrame>();
    // The views just built have not heard of the player yet.
    GameModel::ins().updateUserBase();
    RootManager::showTopIcon();
}

} // namespace kordane
