#pragma once

#include <string>

#include "foundation/service/QuietCommand.h"
#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/model/UserSysAward.h"

namespace kordane {

/// What an award may bring.
inline constexpr Holdings AWARD_HOLDINGS =
    Holding::RECORD | Holding::HEROES | Holding::SOULS | Holding::STORAGE | Holding::EQUIPMENT;

/// Fetches the task awards into the client state. An answer without a list is a failure.
class GetSysAwardsListCmd : public QuietCommand<PresentList<UserSysAward>> {
public:
    /// A fetch that the player did not ask for shows no loading overlay.
    explicit GetSysAwardsListCmd(Callback<> callBack, bool overlay = true);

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
    void emptyResult() override;
    Holdings touches() const override { return AWARD_HOLDINGS | Holding::TASKS; }

    Ref<UserSysAward> _award;
    Callback<> _callBack;
};

/// Exchanges a gift code for its gift.
class ExchangeAwardCmd : public Command<amf::Value> {
public:
    ExchangeAwardCmd(const std::string& code, Callback<> callBack);

private:
    void result(amf::Value answer) override;
    void emptyResult() override;
    Holdings touches() const override { return AWARD_HOLDINGS; }

    Callback<> _callBack;
};

} // namespace kordane
