#pragma once

#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/EnergyProp.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

/// Buys and uses one prop offer, such as an energy pill. The answer is the player's new record, price already paid.
class BuyEnergyPropsCmd : public Command<Ref<UserBase>> {
public:
    explicit BuyEnergyPropsCmd(const EnergyProp& energProps, Callback<Ref<UserBase>> callBack = {})
        : _callBack(std::move(callBack)) {
        showLoading();
        ShopDelegate(*this).buyEnergyProp(energProps.id);
    }

private:
    void result(Ref<UserBase> user) override {
        GameModel::ins().setUserBase(user);
        _callBack(user);
        InfoTips::ins().showInfo(GUtil::text("buyprpssucess"));
    }

    void emptyResult() override { InfoTips::ins().showInfo("购买失败"); }

    Callback<Ref<UserBase>> _callBack;
};

} // namespace kordane
