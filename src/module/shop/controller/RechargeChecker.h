#pragma once

#include <memory>

#include "module/shop/service/PayMentDelegate.h"
#include "platform/core/Callback.h"
#include "platform/core/Owner.h"
#include "platform/display/Census.h"

namespace kordane {

/// Asks the server about one order until it is paid, for 100 seconds at most. The extension's word that a payment is
/// complete grants nothing; crystals come only with the server's answer. Once it has stopped asking, its holder may let
/// it go: each check that is still under way keeps it until that check is answered.
class RechargeChecker : public Owner, public std::enable_shared_from_this<RechargeChecker> {
public:
    /// Asks at once and then on the timer. `stopped` runs once, when it asks no more.
    static Ref<RechargeChecker> start(OrderId orderId, Callback<> stopped);

    bool checking() const { return _timer.active(); }

private:
    RechargeChecker(OrderId orderId, Callback<> stopped);
    friend Ref<RechargeChecker> make<RechargeChecker>(OrderId&&, Callback<>&&);

    void check();
    void checked(const amf::Value& order);
    void stop();

    OrderId _orderId;
    Callback<> _stopped;
    int _checksMade = 0;
    bool _told = false;
    Handle _timer;
    Census<RechargeChecker> _census;
};

} // namespace kordane
