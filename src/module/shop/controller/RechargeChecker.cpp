#include "module/shop/controller/RechargeChecker.h"

#include <string>
#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/Resync.h"
#include "module/shop/controller/OrderCmds.h"
#include "platform/core/Timers.h"

namespace kordane {
namespace {

constexpr auto CHECK_INTERVAL = 5s;
constexpr int MOST_CHECKS = 21;
constexpr int ORDER_PAID = 2;

} // namespace

Ref<RechargeChecker> RechargeChecker::start(OrderId orderId, Callback<> stopped) {
    auto checker = make<RechargeChecker>(std::move(orderId), std::move(stopped));
    checker->check();
    return checker;
}

RechargeChecker::RechargeChecker(OrderId orderId, Callback<> stopped)
    : _orderId(std::move(orderId)),
      _stopped(std::move(stopped)),
      _timer(setInterval(*this, CHECK_INTERVAL, [this] { check(); })) {}

void RechargeChecker::check() {
    // The answer is still handled once its holder has let the checker go: it may be the one that says paid.
    send<CheckOrderCmd>(_orderId,
                        owned([this, self = shared_from_this()](const amf::Value& order) { checked(order); }));
    if (GlobalVars::ins().isFirstPay) send<AcquireFirstPayHeroCmd>(_orderId);
    if (++_checksMade == MOST_CHECKS) stop();
}

void RechargeChecker::stop() {
    if (!checking()) return;
    _timer.cancel();
    _stopped();
}

void RechargeChecker::checked(const amf::Value& order) {
    if (order["status"].toNumber() != ORDER_PAID) return;
    stop();
    if (std::exchange(_told, true)) return;

    GameModel& model = GameModel::ins();
    GlobalVars::ins().isFirstPay = false;
    EventBus::ins().dispatch(GameEvent::SHOW_SYS_AWD_AT);
    EventBus::ins().dispatch(GameEvent::RECHARGE_SUCCESS);

    const auto user = order["userBase"].record<UserBase>();
    const bool promoted = user && user->vipLevel > model.userBase()->vipLevel;
    InfoTips::ins().showInfo(promoted ? "恭喜VIP升级到" + std::to_string(user->vipLevel) + "级有新的特权可以享受"
                                      : "订单完成,充值成功,账户信息已经更新");

    // The table held says how far the next level is from the sum paid before; until the new one has come, none is
    // shown, and the panel asks for it as it opens.
    model.vipListData = {};
    Resync::ins().ask(Holding::VIP);
    model.setUserBase(user);
    if (const auto vip = order["vip"].record<Vip>()) model.setVip(vip);
    EventBus::ins().dispatch(GameEvent::VIP_UPDATED);
}

} // namespace kordane
