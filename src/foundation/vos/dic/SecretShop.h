#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The prices of a slot of the mist shop.
struct SecretShop {
    Number id = unset;
    int position = 0;
    int refreshMoney = 0; ///< crystals to refresh the shop
    int refreshMoneyType = 0;
    int buyMoney = 0;
    int buyMoneyType = 0; ///< 1 crystals, otherwise gold
    int refreshTime = 0;
    std::string awards;
    int status = 0;

    AMF_FIELDS(id, position, refreshMoney, refreshMoneyType, buyMoney, buyMoneyType, refreshTime, awards, status)
};

} // namespace kordane
