#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One way to buy crystals.
struct RechargeItem {
    Number id = unset;    ///< sent to create the order
    int gameMoney = 0;    ///< crystals bought
    Number money = unset; ///< the price
    Number discountMoney = unset;
    int isDiscount = 0; ///< non-zero when discountMoney is the price
    int status = 0;
    std::string name;
    std::string description;
    std::string googlePlayItemId;
    int payType = 0;     ///< see RechargeTypeConst
    int vipCardType = 0; ///< above 0 for a VIP card
    int lastDay = 0;
    int orders = 0;

    AMF_FIELDS(id, gameMoney, money, discountMoney, isDiscount, status, name, description, googlePlayItemId, payType,
               vipCardType, lastDay, orders)
};

} // namespace kordane
