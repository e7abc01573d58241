#pragma once

#include "component/badge/ValueBadge.h"

namespace kordane {

/// Crystals, gold and energy in one row, 570 wide, that follows the player record by itself.
class BalanceBadges : public Node {
public:
    BalanceBadges();
};

/// The gold badge alone, for the growth popups; it too follows the player record.
class GoldBalance : public GoldMoneyItem {
public:
    GoldBalance();
};

} // namespace kordane
