#pragma once

#include <string>

#include "foundation/vos/dic/PveGate.h"
#include "foundation/vos/dic/RechargeItem.h"
#include "foundation/vos/model/UserPveGate.h"

namespace kordane {

/// A list price, before any VIP discount.
struct ShopPrice {
    int currency = 0; ///< an `ItemConst` code, or 0 for none
    int amount = 0;
};

/// In crystals where the pack has such a price, else in gold.
ShopPrice packPrice(const PveGate& pack);
/// The crystals of a paid draw.
int drawPrice(const UserPveGate& slot);
/// Real money with its sign, to two decimals at most: "￥6", "HK$6.5".
std::string moneyText(int payType, Number money);

} // namespace kordane
