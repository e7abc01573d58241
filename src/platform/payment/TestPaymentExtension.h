#pragma once

#include "platform/payment/PaymentExtension.h"
#include "platform/payment/TestPaymentSheet.h"

namespace kordane {

/// Stands in for the payment extension on a device that has none. It takes no money: paying on its sheet only tells
/// the notify address, which the local server believes and a real one does not. So it serves a game server on this
/// machine alone, and tells no other address anything: elsewhere its notice would be a forged one.
class TestPaymentExtension : public PaymentExtension {
public:
    void init(const std::string& /*appId*/) override {}
    bool serves(const std::string& gameServer, const std::string& notifyUrl) const override;
    void pay(const Payment& payment) override;

private:
    void finish(std::string_view code);

    Ref<TestPaymentSheet> _sheet;
};

} // namespace kordane
