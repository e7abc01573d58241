#include "foundation/utils/Prices.h"

#include <algorithm>
#include <cmath>

#include "foundation/model/GameModel.h"

namespace kordane {

bool hasVipPrice() {
    const Ref<Vip>& vip = GameModel::ins().vip();
    return vip && vip->level > 0;
}

int vipPrice(int price) {
    if (!hasVipPrice()) return price;
    // The quotient comes first, so that the rounding agrees with the server's.
    const double factor = GameModel::ins().vip()->shopDiscount / 1'000'000.0;
    return toInt(std::floor(price * factor + 0.5));
}

int doublingPrice(int basePrice, int doublings) {
    return std::max(0, toInt(std::ldexp(basePrice, doublings)));
}

} // namespace kordane
