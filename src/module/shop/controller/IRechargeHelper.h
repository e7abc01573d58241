#pragma once

#include "foundation/vos/dic/RechargeItem.h"
#include "platform/core/Callback.h"

namespace kordane {

/// A way to pay real money for crystals.
class IRechargeHelper {
public:
    virtual ~IRechargeHelper() = default;

    /// The callbacks tell what the player did at the till, not what the server has booked.
    virtual void startRecharge(const RechargeItem& item, Callback<> success = {}, Callback<> fail = {}) = 0;
};

} // namespace kordane
