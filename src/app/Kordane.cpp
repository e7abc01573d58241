/*
 * Starts the application on the native stage: services first, then the login, and the game once
 * the login reports success. Its constructor only sets things up and returns; the rest follows
 * from events and frames. The game gets its own stage, whose viewport may leave bands above and
 * below, and `showTopFrame` covers these on the native stage.
 */
#include "app/Kordane.h"

#include <utility>

#include "app/Game.h"
#include "app/ResyncFetches.h"
#include "component/base/LoadingOverlay.h"
#include "component/base/RootManager.h"
#include "component/base/ScreenConstants.h"
#include "component/dialog/BalanceAlert.h"
#include "component/dialog/DefaultFaultHandlUtil.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GameStatisticsUtil.h"
#include "module/hero/views/detail/DetailCardPanelManager.h"
#include "module/register/views/LoginFlow.h"
#include "platform/device/Device.h"
#include "platform/display/Juggler.h"
#include "platform/display/PictureLoader.h"
#include "platform/gamecenter/BrisvelGamePlatform.h"
#include "platform/net/HttpTransport.h"
#include "platform/payment/TestPaymentExtension.h"

namespace kordane {

Kordane::Kordane() {
    Device::ins().keepAwake = true;
    listen(RootManager::stage(), RootManager::SHOW_TOP, [this] { showTopFrame(); });
    installServices();

    showLogin();

    // The current platform is dereferenced without a check, so it must be set before this object
    // is made.
    const PlatformInfo& channel = *GlobalVars::ins().currentPlatform;
    BrisvelGamePlatform::ins().setParam(channel.domain(), std::to_string(channel.channel));
    BrisvelGamePlatform::ins().checkVersion(channel.id);

    GameStatisticsUtil& statistics = GameStatisticsUtil::ins();
    statistics.enabledPing = true;
    statistics.initStatistics("null", "AndroidQX", Settings::ins().pingUrl);
    statistics.sendInitStatistics("zninit");
}

void Kordane::installServices() {
    // The transport is pumped once per frame, from before the login is shown.
    everyFrame(*this, [](Seconds) { HttpTransport::ins().pump(); });
    Scope::install<LoadingManager, LoadingOverlay>();
    Scope::install<IDefaultFaultHandlUtil, DefaultFaultHandlUtil>();
    Scope::install<IBalanceAlert, BalanceAlert>();
    Scope::install<PaymentExtension, TestPaymentExtension>();
    Scope::install<DetailCardOpener, DetailCardPanelManager>();
    teachResyncFetches();
}

void Kordane::showLogin() {
    const auto login = add<LoginFlow>();
    // The login is captured by reference and not as a `Ref`, so the callback takes no share in its
    // ownership.
    listen(*login, LoginFlow::LOGGED_IN, [this, &done = *login] {
        done.removeFromParent();
        startGame();
    });
}

void Kordane::startGame() {
    // The metrics are stored for everyone and applied to the game stage before `Game` is added,
    // because views place themselves by the stage's size.
    const ScreenConstants& metrics = ScreenConstants::ins() = ScreenConstants::of(RootManager::stage().size());
    Stage& stage = Stage::game();
    stage.viewport = metrics.viewport;
    stage.setSize(metrics.stageWidth, metrics.stageHeight);
    stage.add<Game>();
}

void Kordane::showTopFrame() {
    constexpr double NARROWEST_BAND = 10;
    const Rect viewport = ScreenConstants::ins().viewport;
    // The order matters: a band under 10 returns before the flag is touched, so a later call can
    // still draw the frame. Once drawn, it is not drawn again.
    if (viewport.y < NARROWEST_BAND || std::exchange(_frameShown, true)) return;

    const Texture frame = PictureLoader::ins().loadNow("assets/frame.png");
    // The upper band's height serves for both, which presumes a vertically centred viewport. With
    // a viewport from y 88 to 1048, the pictures stand at 0 and 1048, each 88 high.
    for (const double top : {0.0, viewport.bottom()})
        addAt<Image>({0, top}, frame, RootManager::stage().size().width, viewport.y);
}

} // namespace kordane
