#pragma once

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/Command.h"
#include "foundation/vos/dic/EnergyProp.h"
#include "foundation/vos/dic/PveGate.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

/// Fetches the slots of the ninja selection, and whether the shop has been explained to the player.
class GetHeroShopList : public Command<amf::Value> {
public:
    /// Sent on the bus whenever new slots are held.
    static constexpr EventType<> LISTED{"heroShopListed"};
    /// With no tip on a failure, for a fetch that the player did not ask for.
    static constexpr bool QUIETLY = true;
    /// The part of the shops that its answer replaces; the mist shop's goods are another.
    static constexpr int SHOP_PART = 1;

    explicit GetHeroShopList(Callback<RefList<UserPveGate>> callBack = {}, bool quietly = false)
        : _callBack(std::move(callBack)), _quietly(quietly) {
        if (_callBack) showLoading();
        ShopDelegate(*this).listSelectedHerosMapV2();
    }

private:
    void result(amf::Value answer) override {
        if (replacing(Holding::SHOPS, SHOP_PART)) {
            GameModel::ins().shopHeroList = answer["userPveGates"].list<UserPveGate>();
            GlobalVars::ins().isFirstShop = answer["isFirstShop"].truthy();
            EventBus::ins().dispatch(LISTED);
        }
        _callBack(GameModel::ins().shopHeroList);
    }

    /// Changes nothing, but a hint over the slots hears that they are not coming.
    void emptyResult() override { EventBus::ins().dispatch(GuideEvent::CALL_FAILED, callName()); }
    bool omitDefaultFault() const override { return _quietly; }

    Callback<RefList<UserPveGate>> _callBack;
    bool _quietly;
};

/// Fetches the offers of one tab of the shop.
template <class Offer, void (ShopDelegate::*list)()>
class GetOffersCmd : public Command<RefList<Offer>> {
public:
    explicit GetOffersCmd(Callback<RefList<Offer>> callBack) : _callBack(std::move(callBack)) {
        this->showLoading();
        (ShopDelegate(*this).*list)();
    }

private:
    void result(RefList<Offer> offers) override { _callBack(std::move(offers)); }

    Callback<RefList<Offer>> _callBack;
};

using GetCardBagCmd = GetOffersCmd<PveGate, &ShopDelegate::listCardPacks>;
using GetEnergyPropCmd = GetOffersCmd<EnergyProp, &ShopDelegate::listEnergyProp>;

/// Fetches and keeps the ways to buy crystals.
class GetRechargeItemListCmd : public Command<amf::Value> {
public:
    explicit GetRechargeItemListCmd(Callback<amf::Value> callBack) : _callBack(std::move(callBack)) {
        ShopDelegate(*this).listRechargeItem();
    }

private:
    void result(amf::Value answer) override {
        GlobalVars::ins().isFirstPay = answer["isFirstPay"].truthy();
        GameModel::ins().rechargeItemListData = answer;
        _callBack(answer);
    }

    void emptyResult() override { InfoTips::ins().showInfo("获取充值数据失败"); }

    Callback<amf::Value> _callBack;
};

} // namespace kordane
