#pragma once

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/AnswerReader.h"
#include "foundation/service/Command.h"
#include "foundation/utils/AwardHoldings.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/EnergyProp.h"
#include "module/shop/controller/UnknownOutcome.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

/// Buys and uses one prop offer, such as an energy pill. The answer is the player's new record, price already paid. An
/// answer without it leaves the outcome unknown: nothing claims success, the callback does not run, and the server is
/// asked again for all that a prop can bring. The callback runs once the new record is held.
class BuyEnergyPropsCmd : public Command<Answered> {
public:
    explicit BuyEnergyPropsCmd(const EnergyProp& energProps, Callback<Ref<UserBase>> callBack = {})
        : _callBack(std::move(callBack)) {
        showLoading();
        ShopDelegate(*this).buyEnergyProp(energProps.id);
    }

private:
    void result(Answered answer) override {
        const auto user = answer.value.record<UserBase>();
        if (!user) return unreadable();
        GameModel::ins().setUserBase(user);
        _callBack(user);
        InfoTips::ins().showInfo(GUtil::text("buyprpssucess"));
    }

    void emptyResult() override { InfoTips::ins().showInfo("购买失败"); }
    void unreadableResult() override { tellOutcomeUnknown(*this); }
    Holdings touches() const override { return AWARD_HOLDINGS; }

    Callback<Ref<UserBase>> _callBack;
};

} // namespace kordane
