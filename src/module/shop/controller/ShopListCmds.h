#pragma once

#include <utility>

#include "component/dialog/InfoTips.h"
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
    explicit GetHeroShopList(Callback<RefList<UserPveGate>> callBack = {}) : _callBack(std::move(callBack)) {
        if (_callBack) showLoading();
        ShopDelegate(*this).listSelectedHerosMapV2();
    }

private:
    void result(amf::Value answer) override {
        GameModel::ins().shopHeroList = answer["userPveGates"].list<UserPveGate>();
        GlobalVars::ins().isFirstShop = answer["isFirstShop"].truthy();
        _callBack(GameModel::ins().shopHeroList);
    }

    void emptyResult() override {}

    Callback<RefList<UserPveGate>> _callBack;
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
