/*
 * Turns raw price fields into what the shop charges and shows; a negative amount means that the
 * price is not offered.
 */
#include "module/shop/model/ShopPrices.h"

#include <algorithm>
#include <cmath>

#include "foundation/consts/ItemConst.h"
#include "foundation/consts/RechargeTypeConst.h"

namespace kordane {

ShopPrice packPrice(const PveGate& pack) {
    // Zero still counts as a price: -1 crystals and 500 gold give 500 gold, but 0 crystals and 500
    // gold give 0 crystals.
    if (pack.gameMoney >= 0) return {ItemConst::ITEM_MONEY_GAME, pack.gameMoney};
    if (pack.goldMoney >= 0) return {ItemConst::ITEM_MONEY_GOLD, pack.goldMoney};
    return {};
}

int drawPrice(const UserPveGate& slot) {
    return slot.pveGate ? std::max(0, slot.pveGate->gameMoney) : 0;
}

std::string moneyText(int payType, Number money) {
    const char* sign = payType == RechargeTypeConst::PAY_TYPE_HK    ? "HK$"
                       : payType == RechargeTypeConst::PAY_TYPE_USD ? "$"
                                                                    : "￥";
    // Rounds to the nearest hundredth: 6.456 becomes 645.6, then 646, then 6.46.
    return sign + numberText(std::floor(money * 100 + 0.5) / 100);
}

} // namespace kordane
