#pragma once

#include <utility>

#include "component/award/AwardDialog.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/vos/dic/DailyLogin.h"
#include "module/userInfo/service/UserDelegate.h"

namespace kordane {

/// Fetches the series of daily awards, and marks the days that are past and the one that can be claimed.
class GetDailyLoginListCmd : public QuietCommand<amf::Value> {
public:
    explicit GetDailyLoginListCmd(Callback<amf::Value> callBack) : _callBack(std::move(callBack)) {
        showLoading();
        UserDelegate(*this).listDailyLogin();
    }

private:
    void result(amf::Value answer) override {
        const int today = answer["dailyDay"].toInt();
        for (const auto& row : answer["dailyLogins"].list<DailyLogin>()) {
            if (row->day < today) {
                row->hasGot = true;
            } else {
                row->canGet = row->day == today && answer["isCanDay"].truthy();
            }
        }
        _callBack(answer);
    }

    Callback<amf::Value> _callBack;
};

/// Claims today's award, shows it and books it.
class GetDailyAward : public QuietCommand<amf::Value> {
public:
    explicit GetDailyAward(Callback<> onClaimed = {}) : _onClaimed(std::move(onClaimed)) {
        showLoading();
        UserDelegate(*this).acquireDailyLogin();
    }

private:
    void result(amf::Value answer) override {
        _onClaimed();
        const auto awards = answer["awardItems"].list<AwardItem>();
        AwardDialog::showAwards(awards);
        AwardUtil::getAwards(awards);
    }

    void emptyResult() override { _onClaimed(); }
    /// What the award may bring.
    Holdings touches() const override {
        return Holding::RECORD | Holding::HEROES | Holding::SOULS | Holding::STORAGE | Holding::EQUIPMENT;
    }

    Callback<> _onClaimed;
};

} // namespace kordane
