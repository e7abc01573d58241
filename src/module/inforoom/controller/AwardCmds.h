#pragma once

#include <string>

#include "foundation/service/QuietCommand.h"
#include "foundation/utils/AwardHoldings.h"
#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/model/UserSysAward.h"

namespace kordane {

/// Fetches the task awards into the client state. An answer without a list is a failure.
class GetSysAwardsListCmd : public QuietCommand<PresentList<UserSysAward>> {
public:
    /// Without the overlay, for a fetch that the player did not ask for.
    static constexpr bool QUIETLY = true;

    explicit GetSysAwardsListCmd(Callback<> callBack, bool quietly = false);

private:
    void result(PresentList<UserSysAward> awards) override;

    Callback<> _callBack;
};

/// Claims a task award, and takes it off the list that the client keeps.
class GetSysAward : public QuietCommand<PresentList<AwardItem>> {
public:
    GetSysAward(Ref<UserSysAward> award, Callback<> callBack);

private:
    void result(PresentList<AwardItem> awards) override;
    Holdings touches() const override { return AWARD_HOLDINGS | Holding::TASKS; }
    void emptyResult() override;

    Ref<UserSysAward> _award;
    Callback<> _callBack;
};

/// Exchanges a gift code for its gift.
class ExchangeAwardCmd : public Command<amf::Value> {
public:
    ExchangeAwardCmd(const std::string& code, Callback<> callBack);

private:
    void result(amf::Value answer) override;
    Holdings touches() const override { return AWARD_HOLDINGS; }
    void emptyResult() override;

    Callback<> _callBack;
};

} // namespace kordane
