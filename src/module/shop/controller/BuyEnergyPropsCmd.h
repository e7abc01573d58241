#pragma once

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/AnswerReader.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/EnergyProp.h"
#include "module/shop/service/ShopDelegate.h"
#include "module/userInfo/controller/UserCmds.h"

namespace kordane {

/// Buys and uses one prop offer, such as an energy pill. The answer is the player's new record, price already paid;
/// only no answer at all is a failure. The callback runs once the new record is held.
class BuyEnergyPropsCmd : public Command<Answered> {
public:
    explicit BuyEnergyPropsCmd(const EnergyProp& energProps, Callback<Ref<UserBase>> callBack = {})
        : _callBack(std::move(callBack)) {
        showLoading();
        ShopDelegate(*this).buyEnergyProp(energProps.id);
    }

private:
    void result(Answered answer) override {
        if (const auto user = answer.value.record<UserBase>()) {
            GameModel::ins().setUserBase(user);
            _callBack(user);
        } else {
            // Bought all the same, so the record that the server now holds is asked for.
            send<RecoverEnergyCmd>(
                owned([this, self = shared_from_this()] { _callBack(GameModel::ins().userBase()); }));
        }
        InfoTips::ins().showInfo(GUtil::text("buyprpssucess"));
    }

    void emptyResult() override { InfoTips::ins().showInfo("购买失败"); }

    Callback<Ref<UserBase>> _callBack;
};

} // namespace kordane
