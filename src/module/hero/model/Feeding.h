#pragma once

#include <algorithm>

#include "foundation/vos/model/UserHero.h"
#include "platform/amf/Number.h"

namespace kordane {

/// What feeding some heroes to another gives and costs.
struct Feeding {
    int exp = 0;
    int price = 0;
    int priceType = 0; ///< the whole price is in the currency of the last material
};

inline Feeding feedingOf(const RefList<UserHero>& materials) {
    Number exp = 0;
    Number price = 0;
    for (const Ref<UserHero>& material : materials) {
        exp += std::max(0, material->expProvide);
        price += std::max(0, material->upgradePrice);
    }
    return {toInt(exp), toInt(price), materials.empty() ? 0 : materials.back()->upgradePriceType};
}

} // namespace kordane
