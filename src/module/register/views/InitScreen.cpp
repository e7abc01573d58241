/*
 * Waits for two things that may finish in either order, the interface files and a server list that
 * is not empty, and shows the enter button once both are there. Each of them reports to
 * `showButtonsWhenReady`, which does nothing until the other is in. A list without servers leads
 * to a retry button and a new request. After that, entering switches the button off until
 * `allowEntry` says that it failed.
 */
#include "module/register/views/InitScreen.h"

#include <algorithm>

#include "component/assets/TextfieldFactory.h"
#include "component/base/Buttons.h"
#include "component/dialog/Dialog.h"
#include "foundation/event/EventBus.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/GameStatisticsUtil.h"
#include "module/register/controller/ListServersCmd.h"
#include "module/register/model/SavedAccounts.h"
#include "module/register/views/ServerListPanel.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/PictureLoader.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

/// The gauge never fills up: the server list is still to come.
constexpr double GAUGE_LIMIT = 0.97;
constexpr Point ENTER_CENTRE{323, 737};

} // namespace

InitScreen::InitScreen() {
    PictureLoader& pictures = PictureLoader::ins();
    add<Image>(pictures.loadNow("assets/wimg.jpg"));
    _loading = add();
    _loading->addAt<Image>({243, 684}, pictures.loadNow("assets/nowLoading.png"));
    _loading->addAt<Image>({75, 721}, pictures.loadNow("assets/gauge-track.png"));
    _gauge = _loading->addAt<Gauge>({79, 725}, pictures.loadNow("assets/gauge-inner.png"));
}

void InitScreen::showProgress(double ratio) {
    // The gauge is gone once the buttons are up, so a late report has to pass over it.
    if (_gauge) _gauge->ratio = std::min(GAUGE_LIMIT, ratio);
    if (ratio != 1) return;
    delayCall(*this, 0.3s, [this] {
        _assetsDone = true;
        showButtonsWhenReady();
    });
}

void InitScreen::requestServers() {
    send<ListServersCmd>(owned([this](const ServerList& servers) { setServerData(servers); }));
}

void InitScreen::allowEntry() {
    // An enabled button is already pulsing; going on would start a second tween on it.
    if (!_enterBtn || _enterBtn->isEnabled()) return;
    _enterBtn->setEnabled(true);
    pulse();
}

void InitScreen::setServerData(const ServerList& servers) {
    // `_serverData` stays empty here, so the buttons remain held back until a retry brings a
    // server.
    if (!servers.proposed()) return offerRetry();
    _serverData = servers;
    addAt<TextField>({70, 888}, 166, 30, "当前分配服务器", outlinedStyle(22));
    addAt<TextField>({236, 883}, 176, 35, servers.proposed()->serverName, outlinedStyle(28, HAlign::Centre, 0xFFFF00));
    showButtonsWhenReady();
}

void InitScreen::offerRetry() {
    _loading->visible = false;
    const auto offer = add();
    offer->addAt<TextField>({0, 660}, 640, 40, "暂时没有可用的服务器", outlinedStyle(26));
    const auto retryBtn = offer->addAt<YellowButton>(ENTER_CENTRE, "重试");
    retryBtn->setSize(200, 70);
    retryBtn->centrePivot();
    offer->listen(*retryBtn, Button::TRIGGERED, [this, &shown = *offer] {
        // The old offer goes first: another empty answer builds a new one in the same place.
        shown.removeFromParent();
        _loading->visible = true;
        requestServers();
    });
}

void InitScreen::showButtonsWhenReady() {
    // `_enterBtn` marks the work as done, so a later call cannot build the buttons twice.
    if (_enterBtn || !_assetsDone || !_serverData.proposed()) return;
    _loading->removeChildren();
    _gauge.reset();

    // The first moment at which the player can be told; the login screens could not show a dialog.
    if (!savedAccounts::keepOnDevice()) Dialog::showDialog(DialogButtons::ConfirmOnly, GUtil::text("accountUnkept"));

    _enterBtn = addAt<TextureBtn>(ENTER_CENTRE, "enterBtnTexture");
    _enterBtn->name = "enterBtn";
    _enterBtn->centrePivot();
    listen(*_enterBtn, Button::TRIGGERED, [this] { enter(); });
    pulse();

    const auto changeBtn = addAt<BlueButton>({416, 870}, GUtil::text("chsserver"));
    changeBtn->setWidth(176);
    listen(*changeBtn, Button::TRIGGERED, [this] {
        const auto panel = make<ServerListPanel>();
        panel->showServers(_serverData);
        PopUpManager::addPopUp(panel);
        // An entry that was under way may end while the panel is open.
        panel->listen(*this, REMOVED_FROM_STAGE, [&open = *panel] { PopUpManager::removePopUp(open); });
    });
}

void InitScreen::pulse() {
    tween(*_enterBtn, 0.35s).to(Prop::Scale, 1.1).repeat(FOREVER).yoyo();
}

void InitScreen::enter() {
    // The tween has to stop before the scale is reset, or it would go on changing it.
    killTweens(*_enterBtn);
    _enterBtn->setScale(1);
    // Off before the dispatch: a handler that fails at once may call `allowEntry`, which would
    // ignore a button that is still enabled, and the later switch-off would then stay.
    _enterBtn->setEnabled(false);
    EventBus::ins().dispatch(GameEvent::ENTER_GAME, _serverData.proposed());
    GameStatisticsUtil::ins().sendInitStatistics("znentergame");
}

} // namespace kordane
