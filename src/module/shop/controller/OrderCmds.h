/*
 * Covers an order's life on the server: one command has it made, one asks how it stands, and one
 * claims the hero of a first payment. The first two hand their answer to a callback and book
 * nothing themselves; the last books its award and opens a panel. `RechargeChecker` sends the last
 * two repeatedly for the same order, so both must bear being sent again.
 */
#pragma once

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/service/Command.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/vos/dic/AwardItem.h"
#include "module/shop/service/PayMentDelegate.h"
#include "module/shop/views/recharge/RechargeAwardPanel.h"

namespace kordane {

/// Has the server make an order for one purchase option.
class GenerateEncryptUserOrderCmd : public Command<OrderId> {
public:
    GenerateEncryptUserOrderCmd(Number rechargeItemId, Callback<OrderId> callBack) : _callBack(std::move(callBack)) {
        showLoading();
        PayMentDelegate(*this).generateEncryptUserOrder(rechargeItemId);
    }

private:
    void result(OrderId orderId) override { _callBack(orderId); }
    void emptyResult() override { InfoTips::ins().showInfo("获取订单失败"); }

    Callback<OrderId> _callBack;
};

/// Asks how an order stands.
class CheckOrderCmd : public Command<amf::Value> {
public:
    CheckOrderCmd(const OrderId& orderId, Callback<amf::Value> callBack) : _callBack(std::move(callBack)) {
        // The type in which the server sent the id picks the operation: a text goes to the
        // encrypted query unchanged, anything else is asked for as a number.
        if (orderId.value.isText()) {
            PayMentDelegate(*this).queryEncryptUserOrder(orderId.value.toText());
        } else {
            PayMentDelegate(*this).queryUserOrder(orderId.value.toNumber());
        }
    }

private:
    // Passed on unread; `RechargeChecker` takes the status, the player's record and the VIP data
    // from it.
    void result(amf::Value answer) override { _callBack(answer); }
    void emptyResult() override { InfoTips::ins().showInfo("订单检查失败"); }

    Callback<amf::Value> _callBack;
};

/// Asks for the hero of the first payment; once the server grants it, books it and presents it.
class AcquireFirstPayHeroCmd : public Command<Ref<AwardItem>> {
public:
    explicit AcquireFirstPayHeroCmd(const OrderId& orderId) { PayMentDelegate(*this).acquireFirstPayHero(orderId); }

private:
    void result(Ref<AwardItem> award) override {
        // Booked before the panel opens, so the hero is held even if the player closes the panel
        // at once.
        AwardUtil::getAwards({award});
        const auto panel = make<RechargeAwardPanel>(false);
        panel->showDetails(award);
        panel->open(RechargeAwardPanel::OPENER_Y);
    }

    // Silent on purpose: while `isFirstPay` holds, this is sent with each check, up to 21 times
    // per order, and a tip here could come back every five seconds.
    void emptyResult() override {}
    Holdings touches() const override { return Holding::HEROES; }
};

} // namespace kordane
