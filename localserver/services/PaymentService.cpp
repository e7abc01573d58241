#include <algorithm>
#include <utility>

#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

enum OrderStatus { UNPAID = 1, PAID };

/// Each call re-encodes the player's orders. Beyond these, the oldest unpaid one goes.
constexpr ptrdiff_t MOST_UNPAID_ORDERS = 10;

Order& orderOf(Player& player, const std::string& id) {
    for (const auto& order : player.orders) {
        if (order->id == id) return *order;
    }
    throw Fault("订单不存在", Fault::REFUSED);
}

/// One more than the newest order's, which is never dropped, so no number comes twice.
int nextOrderNumber(const Player& player) {
    if (player.orders.empty()) return 1;
    const std::string& newest = player.orders.back()->id;
    return Value(newest.substr(newest.find('-') + 1)).toInt() + 1;
}

/// An order's id is "userId-number", so that the payment's notice needs to name nothing else.
Value generateEncryptUserOrder(Call& call) {
    Player& player = call.player();
    const int rechargeId = toInt(call.tables.recharges.at(call.integer(0))->id);
    const std::string id = std::to_string(player.userId) + "-" + std::to_string(nextOrderNumber(player));
    auto surplus = std::ranges::count_if(player.orders, [](const Ref<Order>& order) { return !order->paid; }) -
                   MOST_UNPAID_ORDERS + 1;
    for (auto order = player.orders.begin(); surplus > 0;) {
        if ((*order)->paid) {
            ++order;
        } else {
            order = player.orders.erase(order);
            --surplus;
        }
    }
    player.orders.push_back(std::make_shared<Order>(Order{id, rechargeId, false}));
    return id;
}

Value queryEncryptUserOrder(Call& call) {
    Player& player = call.player();
    if (!orderOf(player, call.text(0)).paid) return Value::map({{"status", int{UNPAID}}});
    return Value::map(
        {{"status", int{PAID}}, {"userBase", userBase(call.tables, player)}, {"vip", vipOf(call.tables, player)}});
}

Value queryUserOrder(Call& call) {
    call.arguments = {numberText(call.number(0))};
    return queryEncryptUserOrder(call);
}

Value acquireFirstPayHero(Call& call) {
    Player& player = call.player();
    if (!orderOf(player, call.text(0)).paid || std::exchange(player.gotFirstPayHero, true)) return {};
    return grant(call.tables, player, call.tables.rules.firstPayHeroId);
}

} // namespace

/// The first purchase gives its crystals twice.
void payOrder(Call& call, const std::string& orderId) {
    call.userId = Value(orderId.substr(0, orderId.find('-'))).toInt();
    Player& player = call.player();
    Order& order = orderOf(player, orderId);
    if (std::exchange(order.paid, true)) return;

    const Ref<RechargeItem> bought = call.tables.recharges.at(order.rechargeId);
    player.crystals += bought->gameMoney * (player.crystalsBought == 0 ? 2 : 1);
    player.crystalsBought += bought->gameMoney;
    if (bought->vipCardType > 0) {
        player.monthCardEndDay = std::max(player.monthCardEndDay, call.day()) + call.tables.rules.monthCardDays;
    }
}

Operations paymentOperations() {
    return {{"generateEncryptUserOrder", generateEncryptUserOrder},
            {"queryEncryptUserOrder", queryEncryptUserOrder},
            {"queryUserOrder", queryUserOrder},
            {"acquireFirstPayHero", acquireFirstPayHero}};
}

} // namespace kordane::localserver
