#pragma once

#include <string>

#include "component/base/BasePanel.h"
#include "platform/amf/Value.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Callback.h"

namespace kordane {

/// The tip that announces the last day's large award.
std::string bigAwardTip(int dailyDay, const std::string& awardDesc);

/// The series of daily-login awards. Closing it claims today's award, so that none is lost.
class DailyLoginPanel : public BasePanel {
public:
    /// `shown` runs once the series has come and is shown: a series that has not come is not a showing.
    explicit DailyLoginPanel(Callback<> shown = {});

private:
    void opened() override;
    void closeHandler() override;
    void showSeries(const amf::Value& series);

    Ref<ScrollContainer> _tiles;
    Callback<> _shown;
    bool _claimable = false;
};

} // namespace kordane
