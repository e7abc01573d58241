#pragma once

#include <optional>
#include <string_view>

#include "module/shop/controller/IRechargeHelper.h"
#include "module/shop/controller/RechargeChecker.h"

namespace kordane {

/// Pays through the payment extension: makes the order, hands it over, and has every completed payment checked.
class PexumRechargeHelper : public Owner, public IRechargeHelper {
public:
    PexumRechargeHelper();

    void startRecharge(const RechargeItem& item, Callback<> success = {}, Callback<> fail = {}) override;

private:
    void gotUserOrderId(const RechargeItem& item, const OrderId& orderId);
    void statusHandler(std::string_view code);

    Callback<> _success;
    Callback<> _fail;
    std::optional<OrderId> _orderId;    ///< the latest that was handed to the extension
    RefList<RechargeChecker> _checkers; ///< those still asking
};

} // namespace kordane
