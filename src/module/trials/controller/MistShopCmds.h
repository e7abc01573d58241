#pragma once

#include <string>

#include "foundation/service/FaultInfo.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/utils/AwardHoldings.h"
#include "foundation/vos/model/UserSecretShop.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"

namespace kordane {

/// The goods that these commands hand on all have their `secretShop` row.
using MistGoods = RefList<UserSecretShop>;

/// Sent on the bus whenever new goods are held, in `mistGoods` of `GameModel`.
inline constexpr EventType<> MIST_GOODS_LISTED{"mistGoodsListed"};

/// Lists the goods of the mist shop.
class GetMistShopDataCmd : public QuietCommand<amf::Value> {
public:
    /// With no overlay and no tip, for a fetch that the player did not ask for.
    static constexpr bool QUIETLY = true;

    explicit GetMistShopDataCmd(bool quietly = false);

private:
    void result(amf::Value answer) override;
    void emptyResult() override;

    bool _quietly;
};

/// Has the goods replaced, which the server charges for unless their time is up. Its answer does not say what was
/// charged, so the record is asked for again.
class RefreshUserSecretShopCmd : public QuietCommand<amf::Value> {
public:
    /// `cannotPay` runs when the server finds the crystals short.
    explicit RefreshUserSecretShopCmd(Callback<> cannotPay = {});

private:
    void result(amf::Value answer) override;
    void emptyResult() override;
    void unreadableResult() override;
    void fault(const FaultInfo& info) override;
    Holdings touches() const override { return Holding::RECORD | Holding::SHOPS; }

    Callback<> _cannotPay;
};

/// Buys a good: shows and books what it brings, takes its price and marks it as sold.
class BuyUserSecretShopCmd : public QuietCommand<amf::Value> {
public:
    BuyUserSecretShopCmd(Ref<UserSecretShop> good, Callback<> callBack);

private:
    void result(amf::Value answer) override;
    void emptyResult() override;
    void unreadableResult() override;
    void fault(const FaultInfo& info) override;
    Holdings touches() const override { return AWARD_HOLDINGS | Holding::SHOPS; }

    Ref<UserSecretShop> _good;
    Callback<> _callBack;
};

/// Crystals or gold, as a code of `ItemConst`.
int currencyOf(const UserSecretShop& good);

/// Says why the crystals did not suffice, and offers the way to the recharge.
void offerMistRecharge(const std::string& text);

} // namespace kordane
