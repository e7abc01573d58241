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
    /// `seenThrough` runs once the series has been shown and either today's award has been claimed or there was none
    /// to claim: a series that has not come, or a popup that the game ended under, is not a showing.
    explicit DailyLoginPanel(Callback<> seenThrough = {});

private:
    void opened() override;
    void closeHandler() override;
    void showSeries(const amf::Value& series);

    Ref<ScrollContainer> _tiles;
    Callback<> _seenThrough;
    bool _seriesShown = false;
    bool _claimable = false;
};

} // namespace kordane
