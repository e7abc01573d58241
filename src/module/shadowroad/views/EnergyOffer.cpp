/*
 * Lets a fight go on only with enough energy: the continuation runs at once when there is enough,
 * otherwise it waits behind a confirmation that a pill may be bought for crystals. User and pill
 * are read from the global models on each call, so nothing is stored here.
 */
#include "module/shadowroad/views/EnergyOffer.h"

#include "component/dialog/CostInfoContent.h"
#include "component/dialog/Dialog.h"
#include "component/dialog/InfoTips.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AccountUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/Prices.h"
#include "module/shop/controller/BuyEnergyPropsCmd.h"

namespace kordane {

bool EnergyOffer::hasEnergy(int needEnergy) {
    // Without a user record the answer is no, which leads requireEnergy to the offer.
    const auto& user = GameModel::ins().userBase();
    return user && user->energy >= needEnergy;
}

int EnergyOffer::pillPrice() {
    const auto& pill = GlobalVars::ins().energyPorp;
    return pill ? vipPrice(pill->price) : 0;
}

void EnergyOffer::offerPill(Owner& asker, const Callback<>& goOn, DialogChoice cancel) {
    const auto buy = [&asker, goOn] {
        // pillPrice gives 0 for a missing pill, so this check is what stops the purchase.
        const auto& pill = GlobalVars::ins().energyPorp;
        if (!pill) return InfoTips::ins().showInfo("购买失败");
        if (AccountUtil::ins().checkGameMoney(pillPrice()))
            send<BuyEnergyPropsCmd>(*pill, asker.owned([goOn] { goOn(); }));
    };
    confirmCrystalCost(GUtil::text("energyNoMr"), pillPrice(), asker.owned(buy), std::move(cancel));
}

void EnergyOffer::requireEnergy(Owner& asker, int needEnergy, const Callback<>& goOn) {
    if (hasEnergy(needEnergy))
        goOn();
    else
        offerPill(asker, goOn);
}

} // namespace kordane
