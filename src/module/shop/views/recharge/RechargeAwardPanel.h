#pragma once

#include "component/base/BasePanel.h"
#include "component/frame/DetailCard.h"
#include "platform/amf/Value.h"

namespace kordane {

/// Presents the hero that a payment has earned. It has no close button: going on takes the hero.
class RechargeAwardPanel : public BasePanel {
public:
    static constexpr double OPENER_Y = 80;

    /// True for the award of a sum paid over time, which is yet to be claimed; false for that of the first payment.
    explicit RechargeAwardPanel(bool isRankPayAward = true);

    /// The answer of `listPayAwards`, or the `AwardItem` of the first payment, which is booked already.
    void showDetails(const amf::Value& data);

private:
    void confirm();

    bool _isRankPayAward;
    amf::Value _data;
    Ref<DetailCard> _card;
    Ref<TextField> _descT;
};

} // namespace kordane
