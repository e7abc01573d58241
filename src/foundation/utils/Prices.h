#pragma once

namespace kordane {

/// Whether the player's VIP level is above 0, so that the VIP price is shown and charged.
bool hasVipPrice();

/// What the player pays for something of that list price.
int vipPrice(int price);

/// A price that doubles with each purchase. It is never negative and stops at the largest int.
int doublingPrice(int basePrice, int doublings);

} // namespace kordane
