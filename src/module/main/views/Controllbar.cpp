/*
 * Builds the bar of buttons that switch screens, and makes three of them bounce when there is
 * something new. News arrives over the EventBus or through attenFriends(), and pressing the button
 * calms it. The button itself remembers whether it had called, and that decides if a tip is shown.
 */
#include "module/main/views/Controllbar.h"

#include <utility>

#include "component/assets/SoundManager.h"
#include "component/base/Navigation.h"
#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"

namespace kordane {
namespace {

// These count the repeats after the first bounce, so 3 makes four bounces in all.
constexpr int CAMPAIGN_BOUNCES = 3;
constexpr int TRIALS_BOUNCES = 16;
constexpr int FRIENDS_BOUNCES = 8;
constexpr int ELITE_TAB = 1;

} // namespace

Controllbar::Controllbar() {
    add<Scale9Image>(uiTexture("controlBar"), 640, HEIGHT);
    addButton("homeBtn", 21, [] { changeScreen(ScreenConst::SCREEN_HOME); });
    // The action reaches the button through the member when pressed, since the member is only
    // assigned after addButton() has returned.
    _campaign = addButton("heroshadowBtn", 118, [this] {
        changeScreen(ScreenConst::SCREEN_HERO_ROAD);
        _campaign->calm();
    });
    _trials = addButton("homeTrainBtn", 230, [this] { openTrials(); });
    _friends = addButton("friendBtn", 331, [this] { openFriends(); });
    addButton("shopBtn", 442, [] { changeScreen(ScreenConst::SCREEN_SHOP); });
    addButton("moreBtn", 542, [] { changeScreen(ScreenConst::SCREEN_MORE); });
    // This image is added after the buttons and lies over them, so it must let touches through.
    addAt<Image>({33, 34}, uiTexture("barTextBg"))->touchable = false;

    if (GameModel::ins().guideStep() == 0) _campaign->callAttention(CAMPAIGN_BOUNCES);

    EventBus& bus = EventBus::ins();
    listen(bus, GameEvent::TOGGLE_CONTROLBAR, [this](bool shown) { visible = shown; });
    listen(bus, GameEvent::SHOW_TRAIL_ATTENTION, [this] {
        _trials->callAttention(TRIALS_BOUNCES);
        SoundManager::playSound("bubble");
    });
    listen(bus, GameEvent::SHOW_FRIEND_ATTENTION, [this] {
        // The sound belongs to the event alone; a direct call of attenFriends() bounces the button
        // silently.
        attenFriends();
        SoundManager::playSound("bubble");
    });
}

void Controllbar::attenFriends() {
    _friends->callAttention(FRIENDS_BOUNCES);
}

Ref<BouncingButton> Controllbar::addButton(const char* textureKey, double left, std::function<void()> action) {
    auto button = addAt<BouncingButton>({left, BouncingButton::REST_Y}, textureKey);
    listen(*button, Button::TRIGGERED, [action = std::move(action)] {
        action();
        SoundManager::playSound("click");
    });
    return button;
}

void Controllbar::openTrials() {
    changeScreen(ScreenConst::SCREEN_TRIALS);
    // calm() stops the bounce and clears the call in one step, so a second press finds no news and
    // leaves the chosen tab alone.
    if (!_trials->calm()) return;
    InfoTips::ins().showInfo("有新的精英副本开启");
    // Set before the event, so that a listener reading the index already finds the elite tab.
    GlobalVars::ins().trailIndex = ELITE_TAB;
    EventBus::ins().dispatch(GameEvent::SHOW_ELITE_FRAME);
}

void Controllbar::openFriends() {
    EventBus::ins().dispatch(GameEvent::SHOW_FRIEND_PANEL);
    if (_friends->calm()) InfoTips::ins().showInfo("有新的好友请求等待处理");
}

} // namespace kordane
