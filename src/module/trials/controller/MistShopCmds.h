#pragma once

#include <string>

#include "foundation/service/FaultInfo.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/vos/model/UserSecretShop.h"
#include "platform/core/Callback.h"

namespace kordane {

/// The goods that these commands hand on all have their `secretShop` row.
using MistGoods = RefList<UserSecretShop>;

/// Lists the goods of the mist shop.
class GetMistShopDataCmd : public QuietCommand<amf::Value> {
public:
    explicit GetMistShopDataCmd(Callback<const MistGoods&> callBack);

private:
    void result(amf::Value answer) override;
    void emptyResult() override;

    Callback<const MistGoods&> _callBack;
};

/// Has the goods replaced, which the server charges for unless their time is up.
class RefreshUserSecretShopCmd : public QuietCommand<amf::Value> {
public:
    /// `cannotPay` runs when the server finds the crystals short.
    explicit RefreshUserSecretShopCmd(Callback<const MistGoods&> callBack, Callback<> cannotPay = {});

private:
    void result(amf::Value answer) override;
    void emptyResult() override;
    void fault(const FaultInfo& info) override;

    Callback<const MistGoods&> _callBack;
    Callback<> _cannotPay;
};

/// Buys a good: shows and books what it brings, takes its price and marks it as sold.
class BuyUserSecretShopCmd : public QuietCommand<amf::Value> {
public:
    BuyUserSecretShopCmd(Ref<UserSecretShop> good, Callback<> callBack);

private:
    void result(amf::Value answer) override;
    void emptyResult() override;
    void fault(const FaultInfo& info) override;

    Ref<UserSecretShop> _good;
    Callback<> _callBack;
};

/// Crystals or gold, as a code of `ItemConst`.
int currencyOf(const UserSecretShop& good);

/// Says why the crystals did not suffice, and offers the way to the recharge.
void offerMistRecharge(const std::string& text);

} // namespace kordane
