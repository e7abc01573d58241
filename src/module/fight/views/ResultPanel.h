#pragma once

#include "component/base/BasePanel.h"
#include "component/frame/StarItem.h"
#include "module/fight/views/EarningsLine.h"

namespace kordane {

/// What the win and the lose panel share: the verdict, the rating, the earnings and the replay button. The fight's
/// gains were booked when its record came; the panels only show them.
class ResultPanel : public BasePanel {
protected:
    ResultPanel(double verdictY, double starScale);

    /// The picture of that name and a grade from 1 to 3.
    void showVerdict(const std::string& outcome, double grade);

    virtual void replayHandler();
    /// Closes and leaves the battle: for the screen from which it was started, unless another is given.
    void leave(std::optional<std::string_view> screenId = {});

    static constexpr double MIDDLE = 320;
    static constexpr Point CONFIRM_PLACE{370, 765};

    Ref<Image> _verdict;
    Ref<StarItem> _stars;
    Ref<EarningsLine> _earnings;
};

} // namespace kordane
