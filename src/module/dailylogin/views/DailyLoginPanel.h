#pragma once

#include <string>

#include "component/base/BasePanel.h"
#include "platform/amf/Value.h"
#include "platform/controls/ScrollContainer.h"

namespace kordane {

/// The tip that announces the last day's large award.
std::string bigAwardTip(int dailyDay, const std::string& awardDesc);

/// The series of daily-login awards. Closing it claims today's award, so that none is lost.
class DailyLoginPanel : public BasePanel {
public:
    DailyLoginPanel();

private:
    void opened() override;
    void closeHandler() override;
    void showSeries(const amf::Value& series);

    Ref<ScrollContainer> _tiles;
    bool _claimable = false;
};

} // namespace kordane
