/*
 * Splits a recharge award into looking and claiming: the first command opens a panel if the server
 * reports an award and changes no holdings, the second claims one award by its id and books what
 * comes back.
 */
#pragma once

#include "foundation/service/QuietCommand.h"
#include "foundation/utils/AwardHoldings.h"
#include "foundation/utils/AwardUtil.h"
#include "module/announcement/service/NoticeDelegate.h"
#include "module/shop/views/recharge/RechargeAwardPanel.h"

namespace kordane {

/// Offers the award that the player's recharges have earned, if one is waiting.
class ListPayAwardsCmd : public QuietCommand<amf::Value> {
public:
    ListPayAwardsCmd() { NoticeDelegate(*this).listPayAwards(); }

private:
    void result(amf::Value answer) override {
        // A null `awards` means nothing is waiting, and the player sees no panel.
        if (answer["awards"].isNull()) return;
        const auto panel = make<RechargeAwardPanel>();
        // The panel gets the whole answer, not just `awards`.
        panel->showDetails(answer);
        panel->open(RechargeAwardPanel::OPENER_Y);
    }
};

/// Claims and books that award.
class GetPayAwardCmd : public QuietCommand<Ref<AwardItem>> {
public:
    explicit GetPayAwardCmd(Number userDepositAwardId) {
        NoticeDelegate(*this).acquireUserDepositAward(userDepositAwardId);
    }

private:
    void result(Ref<AwardItem> award) override { AwardUtil::getAwards({award}); }
    Holdings touches() const override { return AWARD_HOLDINGS; }
};

} // namespace kordane
