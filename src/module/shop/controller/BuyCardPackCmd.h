#pragma once

#include <algorithm>
#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/service/AnswerReader.h"
#include "foundation/service/Command.h"
#include "foundation/utils/AwardHoldings.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/Prices.h"
#include "module/shop/controller/UnknownOutcome.h"
#include "module/shop/model/ShopPrices.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

/// Buys one card pack, and books its cards and its VIP price. A pack may hold no cards; an answer that is no list of
/// them leaves the outcome unknown, and the server is asked again for all that a pack can bring.
class BuyCardPackCmd : public Command<Answered> {
public:
    BuyCardPackCmd(const PveGate& gate, Callback<RefList<AwardItem>> callBack)
        : _price(packPrice(gate)), _callBack(std::move(callBack)) {
        showLoading();
        ShopDelegate(*this).buyCardPack(gate.id);
    }

private:
    void result(Answered answer) override {
        if (!answer.value.isList()) return unreadable();
        const RefList<AwardItem> cards = answer.value.list<AwardItem>();
        GUtil::userInfoUtil().changeUserInfo(_price.currency, -std::max(0, vipPrice(_price.amount)));
        AwardUtil::getAwards(cards);
        _callBack(cards);
    }

    void emptyResult() override { InfoTips::ins().showInfo("购买失败"); }
    void unreadableResult() override { tellOutcomeUnknown(*this); }
    Holdings touches() const override { return AWARD_HOLDINGS; }

    ShopPrice _price;
    Callback<RefList<AwardItem>> _callBack;
};

} // namespace kordane
