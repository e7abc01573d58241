/*
 * Carries a payment from the tapped item to a checked order. An order is made on the server, its
 * id is kept and handed to the extension, and the extension's status event then starts a
 * `RechargeChecker` for that id. The callbacks and the order id are single fields, so a new
 * recharge replaces those of the one before.
 */
#include "module/shop/controller/PexumRechargeHelper.h"

#include <utility>

#include "component/dialog/Dialog.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/GameServiceLocator.h"
#include "module/shop/controller/OrderCmds.h"
#include "platform/payment/PayEventCode.h"
#include "platform/payment/PexumPay.h"

namespace kordane {

PexumRechargeHelper::PexumRechargeHelper() {
    PexumPay::ins().init(GlobalVars::ins().pexumId);
    // Listened to once for the helper's lifetime; the event brings only a code, so the handler
    // relies on the fields for the order and callbacks.
    listen(PexumPay::ins(), PaymentExtension::STATUS, [this](std::string_view code) { statusHandler(code); });
}

void PexumRechargeHelper::startRecharge(const RechargeItem& item, Callback<> success, Callback<> fail) {
    _success = std::move(success);
    _fail = std::move(fail);
    // Asked before any order is made, since an order that cannot be paid here would only wait on the server.
    const GameServiceLocator& services = GameServiceLocator::ins();
    if (!PexumPay::ins().serves(services.destination, services.payUrl)) {
        Dialog::showDialog(DialogButtons::ConfirmOnly, "此版本不支持支付");
        return _fail();
    }
    // `item` is captured by value because the order arrives after `startRecharge` has returned and
    // the caller's reference may be gone.
    send<GenerateEncryptUserOrderCmd>(item.id,
                                      owned([this, item](const OrderId& orderId) { gotUserOrderId(item, orderId); }));
}

void PexumRechargeHelper::gotUserOrderId(const RechargeItem& item, const OrderId& orderId) {
    // Kept before `pay` is called, so that a status event finds the order it belongs to.
    _orderId = orderId;
    PexumPay::ins().pay({.orderId = orderId.value.toText(),
                         .userId = numberText(GameModel::ins().userBase()->userId),
                         .price = toInt(item.isDiscount != 0 ? item.discountMoney : item.money),
                         .goodsName = item.name,
                         .goodsDesc = item.description,
                         .notifyUrl = GameServiceLocator::ins().payUrl});
}

void PexumRechargeHelper::statusHandler(std::string_view code) {
    // Without an order id a success code is ignored, and neither callback runs.
    if (code == PayEventCode::PAY_RESULT_OK && _orderId) {
        // The checker cancels its timer before it calls back, so `checking()` is already false and
        // the sweep drops it, while checkers of other orders stay.
        _checkers.push_back(RechargeChecker::start(*_orderId, owned([this] {
            std::erase_if(_checkers, [](const Ref<RechargeChecker>& checker) { return !checker->checking(); });
        })));
        _success();
    } else if (code == PayEventCode::PAY_RESULT_NO) {
        Dialog::showDialog(DialogButtons::ConfirmOnly, "未完成支付,请重试或更换支付方式");
        _fail();
    }
}

} // namespace kordane
