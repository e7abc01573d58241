#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Scope.h"
#include "platform/payment/PaymentExtension.h"

namespace kordane {

/// The one bridge to the payment extension. It passes the extension's `STATUS` notices on to its own listeners.
class PexumPay : public EventDispatcher {
public:
    static PexumPay& ins() { return Scope::get<PexumPay>(); }

    /// Throws when there is one already.
    PexumPay() {
        if (Scope::find<PexumPay>()) throw std::logic_error("Singleton Class use ins");
        listen(_extension, PaymentExtension::STATUS,
               [this](std::string_view code) { dispatch(PaymentExtension::STATUS, code); });
    }

    void init(const std::string& id) { _extension.init(id); }
    bool serves(const std::string& gameServer, const std::string& notifyUrl) const {
        return _extension.serves(gameServer, notifyUrl);
    }
    void pay(const Payment& payment) { _extension.pay(payment); }

private:
    PaymentExtension& _extension = Scope::get<PaymentExtension>();
};

} // namespace kordane
