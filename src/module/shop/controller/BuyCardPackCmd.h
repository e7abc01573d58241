#pragma once

#include <algorithm>
#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/service/Command.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/Prices.h"
#include "module/shop/model/ShopPrices.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

/// Buys one card pack, and books its cards and its VIP price.
class BuyCardPackCmd : public Command<RefList<AwardItem>> {
public:
    BuyCardPackCmd(const PveGate& gate, Callback<RefList<AwardItem>> callBack)
        : _price(packPrice(gate)), _callBack(std::move(callBack)) {
        showLoading();
        ShopDelegate(*this).buyCardPack(gate.id);
    }

private:
    void result(RefList<AwardItem> cards) override {
        if (cards.empty()) return emptyResult();
        GUtil::userInfoUtil().changeUserInfo(_price.currency, -std::max(0, vipPrice(_price.amount)));
        AwardUtil::getAwards(cards);
        _callBack(cards);
    }

    void emptyResult() override { InfoTips::ins().showInfo("购买失败"); }

    ShopPrice _price;
    Callback<RefList<AwardItem>> _callBack;
};

} // namespace kordane
