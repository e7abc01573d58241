#pragma once

#include "foundation/vos/dic/SecretShop.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One slot of the mist shop.
struct UserSecretShop {
    Number id = unset; ///< sent to buy it
    Number userId = unset;
    Number itemId = unset; ///< the item or hero row of the goods
    Number classId = unset;
    Number groupId = unset; ///< see ItemConst
    Number secretShopId = unset;
    Number updatedAt = unset;
    Number expiredAt = unset; ///< when the offer ends
    int position = 0;
    int isBuy = 0; ///< non-zero once bought
    int amount = 0;
    Ref<SecretShop> secretShop;

    AMF_FIELDS(id, userId, itemId, classId, groupId, secretShopId, updatedAt, expiredAt, position, isBuy, amount,
               secretShop)
};

} // namespace kordane
