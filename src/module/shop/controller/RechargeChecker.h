#pragma once

#include "module/shop/service/PayMentDelegate.h"
#include "platform/core/Owner.h"

namespace kordane {

/// Asks the server about one order until it is paid, for 100 seconds at most. The extension's word that a payment is
/// complete grants nothing; crystals come only with the server's answer.
class RechargeChecker : public Owner {
public:
    explicit RechargeChecker(OrderId orderId);

private:
    void check();
    void checked(const amf::Value& order);

    OrderId _orderId;
    int _checksMade = 0;
    bool _told = false;
    Handle _timer;
};

} // namespace kordane
