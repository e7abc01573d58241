#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The offer of an energy pill.
struct EnergyProp {
    Number id = unset; ///< sent to buy it
    std::string name;
    std::string icon;
    int groupId = 0;
    int payType = 0; ///< see ItemConst
    int price = 0;
    int status = 0;
    std::string description;
    int amount = 0;
    int discounts = 0;
    int discountsTimes = 0;

    AMF_FIELDS(id, name, icon, groupId, payType, price, status, description, amount, discounts, discountsTimes)
};

} // namespace kordane
