#pragma once

#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"

namespace kordane {

/// The arguments of the extension's call "pay", in their order.
struct Payment {
    std::string orderId;
    std::string userId;
    int price = 0;
    std::string goodsName;
    std::string goodsDesc;
    std::string notifyUrl; ///< where the payment firm tells the game server that the order is paid

    bool operator==(const Payment&) const = default;
};

/// The device's payment extension, which runs a payment on screens of its own. The application installs one.
class PaymentExtension : public EventDispatcher {
public:
    static constexpr std::string_view ID = "com.pexum.pay.game";
    /// Carries a `PayEventCode`.
    static constexpr EventType<std::string_view> STATUS{"status"};

    virtual void init(const std::string& appId) = 0;
    /// Whether it can take a payment for the game server at `gameServer`, whose notice goes to `notifyUrl`.
    virtual bool serves(const std::string& /*gameServer*/, const std::string& /*notifyUrl*/) const { return true; }
    virtual void pay(const Payment& payment) = 0;
};

} // namespace kordane
