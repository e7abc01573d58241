/*
 * Builds the player's lasting surroundings in one constructor and then works only by reacting to
 * events. Screen requests arrive on the event bus and pass through `changeScreenHandler`, which
 * keeps the history, the shared current screen, the navigator and the music in step. Popup
 * requests are answered separately and leave the current screen alone. A one-minute poll keeps the
 * control bar informed about friend requests.
 */
#include "app/GameFrame.h"

#include "component/assets/SoundManager.h"
#include "component/dialog/Dialog.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GameStatisticsUtil.h"
#include "module/announcement/views/AnnouncementBar.h"
#include "module/equip/views/EquipScreen.h"
#include "module/fight/views/FightScreen.h"
#include "module/friend/controller/FriendLoadCmds.h"
#include "module/friend/views/FriendPanel.h"
#include "module/hero/views/camp/HeroCampScreen.h"
#include "module/hero/views/team/HeroTeamDetailScreen.h"
#include "module/inforoom/views/InfoRoomScreen.h"
#include "module/main/views/HomeContainer.h"
#include "module/more/views/MoreScreen.h"
#include "module/more/views/UserRelateInfoPanel.h"
#include "module/pvp/views/PvpScreen.h"
#include "module/shadowroad/views/HeroRoadScreen.h"
#include "module/shop/views/ShopScreen.h"
#include "module/shop/views/recharge/RechargePanel.h"
#include "module/storage/views/StoragePanel.h"
#include "module/trials/views/TrialsScreen.h"
#include "module/userInfo/views/VipPanel.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalRecord.h"

namespace kordane {

GameFrame::GameFrame() {
    const auto background = addAt({0, 38});
    background->add<Image>(uiTexture("mainBg"))->setScale(2);
    background->opaque = true;
    background->flatten();
    add<AnnouncementBar>();
    _navigator = addAt<ScreenNavigator>({0, 40});
    // The bar's top lies its own height above the stage's lower edge, so the stage must have its
    // final size before the frame is made.
    _cb = addAt<Controllbar>({0, Stage::game().size().height - Controllbar::HEIGHT});

    // The screens are registered first, because the home is shown straight afterwards. That first
    // showing bypasses `changeScreenHandler`, which needs `_music`, still null at this point.
    addScreens();
    _navigator->showScreen(ScreenConst::ins().currentScreen = ScreenConst::SCREEN_HOME);
    listen(EventBus::ins(), GameEvent::CHANGE_SCREEN,
           [this](std::string_view screenId) { changeScreenHandler(screenId); });
    answerPopUpRequests();

    TimerManager::regPollEventHandler(*this, 1min, [this] {
        send<GetFriendRequestCount>(owned([this](int waiting) {
            if (waiting > 1) _cb->attenFriends();
        }));
    });

    // A switch that was never recorded counts as not muted. Both flags are set before the music is
    // made.
    GlobalVars::ins().muteMusic = LocalRecord::ins().getBool("muteMusic").value_or(false);
    GlobalVars::ins().muteSound = LocalRecord::ins().getBool("muteSound").value_or(false);
    _music = make<BackgroundMusic>();
    // The device may sleep while the game is in the background and is kept awake again once it
    // returns.
    listen(Device::ins(), Device::DEACTIVATE, [] { Device::ins().keepAwake = false; });
    listen(Device::ins(), Device::ACTIVATE, [] { Device::ins().keepAwake = true; });
}

void GameFrame::addScreens() {
    addFresh<PvpScreen>(ScreenConst::SCREEN_PVP);
    addFresh<InfoRoomScreen>(ScreenConst::SCREEN_INFO_ROOM);
    addFresh<MoreScreen>(ScreenConst::SCREEN_MORE);

    addKept<HomeContainer>(ScreenConst::SCREEN_HOME);
    addKept<ShopScreen>(ScreenConst::SCREEN_SHOP);
    // Unlike the kept screens, the camp is made right here, while the frame is being built. The
    // factory holds that one instance and hands it out on every visit.
    _navigator->addScreen(std::string(ScreenConst::SCREEN_HERO_CAMP), [camp = make<HeroCampScreen>()] { return camp; });
    addKept<HeroTeamDetailScreen>(ScreenConst::SCREEN_HERO_TEAM);
    addKept<EquipScreen>(ScreenConst::SCREEN_EQUIP);
    addKept<HeroRoadScreen>(ScreenConst::SCREEN_HERO_ROAD);
    addKept<TrialsScreen>(ScreenConst::SCREEN_TRIALS);
    addKept<FightScreen>(ScreenConst::SCREEN_FIGHT);
}

// The friend and recharge panels are made on the first request and reused afterwards; the others
// are made anew each time. The storage request is heard on the navigator, not on the bus.
void GameFrame::answerPopUpRequests() {
    listen(EventBus::ins(), GameEvent::SHOW_INFO_PANEL, [] { make<UserRelateInfoPanel>()->open(34); });
    listen(EventBus::ins(), GameEvent::SHOW_FRIEND_PANEL, [this] {
        if (!_friendPanel) _friendPanel = make<FriendPanel>();
        _friendPanel->open(40);
    });

    listen(*_navigator, GameEvent::SHOW_STORAGE_PANEL, [] { make<StoragePanel>()->open(40); });
    listen(EventBus::ins(), GameEvent::SHOW_VIP_PANEL, [] { make<VipPanel>()->open(40); });
    listen(EventBus::ins(), GameEvent::SHOW_RECHARGE, [this] { showRecharge(); });
}

void GameFrame::showRecharge() {
    if (GlobalVars::ins().enableRecharge) {
        if (!_rechargePanel) _rechargePanel = make<RechargePanel>();
        _rechargePanel->open(40);
    } else {
        Dialog::showDialog(DialogButtons::ConfirmOnly, "充值暂未开通,敬请期待");
    }
    // Counted whether the panel or the notice was shown.
    GameStatisticsUtil::ins().sendInitStatistics("znrecharge");
}

// BACK is a marker and not a screen: it is never entered in the history, which supplies the screen
// to show instead. Any other id is recorded first and then shown as it is.
void GameFrame::changeScreenHandler(std::string_view screenId) {
    const bool back = screenId == ScreenConst::BACK;
    if (!back) _history.visit(screenId);
    const std::string shown(back ? _history.back() : screenId);

    // Set before the navigator switches, so that code run by the switch already reads the new
    // screen.
    ScreenConst::ins().currentScreen = shown;
    _navigator->showScreen(shown);
    // Runs on every change, so leaving the fight by any way, BACK included, also ends the battle
    // state of the music.
    _music->setInBattle(shown == ScreenConst::SCREEN_FIGHT);
    SoundManager::playSound("show");
}

} // namespace kordane
