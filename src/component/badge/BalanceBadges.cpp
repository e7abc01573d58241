/*
 * Ties each badge to one field of the player record. `followBalance` writes the present value and
 * then rewrites it on each update event; the pointer to member picks the field.
 */
#include "component/badge/BalanceBadges.h"

#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"

namespace kordane {
namespace {

void followBalance(ValueBadge& badge, int UserBase::*balance) {
    const auto show = [&badge, balance](const UserBase& user) { badge.setValue(user.*balance); };
    // Without this the badge would read "0" until the next update; it does so anyway while there
    // is no record yet.
    if (const auto& user = GameModel::ins().userBase()) show(*user);
    badge.listen(EventBus::ins(), GameEvent::USER_DATA_UPDATED, show);
}

} // namespace

BalanceBadges::BalanceBadges() {
    followBalance(*addAt<GameMoneyItem>({5, 0}), &UserBase::gameMoney);
    followBalance(*addAt<GoldMoneyItem>({202, 7}), &UserBase::goldMoney);
    followBalance(*addAt<EnergyItem>({400, 7}), &UserBase::energy);
}

GoldBalance::GoldBalance() {
    followBalance(*this, &UserBase::goldMoney);
}

} // namespace kordane
