/*
 * Builds the home screen: the village row, three large road buttons that slide in, and the answers
 * to a rank change and to the back key. Two roads only change the screen, while the arena first
 * checks the player's level. The limits and ranks are read from GlobalVars at the moment of use.
 */
#include "module/main/views/HomeContainer.h"

#include <utility>

#include "component/assets/SoundManager.h"
#include "component/base/Navigation.h"
#include "component/dialog/Dialog.h"
#include "component/dialog/InfoTips.h"
#include "foundation/consts/LayoutConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "module/hero/controller/InitHeroController.h"
#include "module/main/views/HeroVillageBtnContainer.h"
#include "module/pvp/views/RankUpMask.h"
#include "module/userInfo/controller/InitUserInfoController.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

// The needed level comes with the init answer. If it is 20, a player of level 20 goes in and one
// of level 19 gets a tip that names 20.
void enterArena() {
    const int needed = GlobalVars::ins().pvpUserLevel;
    if (GameModel::ins().userBase()->level >= needed) return changeScreen(ScreenConst::SCREEN_PVP);
    InfoTips::ins().showInfo("群岚会战" + std::to_string(needed) + "级开启,努力升级吧!");
}

// The event carries no data here, so both ranks must be in GlobalVars before it is sent. Without a
// friend's rank there is nothing to swap and nothing is shown.
void showRankSwap() {
    const GlobalVars& globals = GlobalVars::ins();
    if (!globals.friendrank) return;
    Stage::game().add<RankUpMask>(globals.selfrank, globals.friendrank)->showReplace();
    SoundManager::playSound("opennew");
}

void leaveGame() {
    // That channel's own software ends the application.
    if (GlobalVars::ins().currentPlatform == PlatformConst::MARKET_CHANNEL_C)
        return EventBus::ins().dispatch(GameEvent::EXIT_GAME);
    Device::ins().exit();
}

} // namespace

HomeContainer::HomeContainer() {
    InitUserInfoController::init(*this);
    InitHeroController::init(*this);
    addAt<HeroVillageBtnContainer>({0, LayoutConst::HERO_VILLAGE_POS});
    // Changing the screen here does not calm the matching button of the control bar, so its bounce
    // goes on until that button is pressed.
    addRoad("heroRoadBtnUp", 37, [] { changeScreen(ScreenConst::SCREEN_HERO_ROAD); });
    addRoad("trainBtn", 233, [] { changeScreen(ScreenConst::SCREEN_TRIALS); });
    addRoad("pvpBtnUp", 429, enterArena);
    listen(EventBus::ins(), GameEvent::SHOW_RANK_UP, showRankSwap);
}

void HomeContainer::addRoad(const char* textureKey, double left, std::function<void()> action) {
    const auto button = addAt<TextureBtn>({left, 633}, textureKey);
    // The button starts at 700 and rises 67 to its place at 633. With the delay it arrives 1.15
    // seconds after it was made.
    tween(*button, 0.6s).from(Prop::Y, 700).delay(0.55s);
    listen(*button, Button::TRIGGERED, [action = std::move(action)] {
        action();
        SoundManager::playSound("click");
    });
}

void HomeContainer::backKeyHandler() {
    // The guide's next mask would lock the dialog in.
    if (GameModel::ins().guideStep() > 0) return;
    // The back key itself ends nothing: leaveGame() is only handed to the dialog, and runs from
    // there once the player has chosen.
    Dialog::showDialog(DialogButtons::ConfirmAndCancel, "确定要退出游戏么", {owned(leaveGame)});
}

} // namespace kordane
