#include <algorithm>
#include <limits>
#include <utility>

#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

enum OrderStatus { UNPAID = 1, PAID };

/// Each call re-encodes the player's orders. Beyond these, the oldest unpaid one goes.
constexpr size_t MOST_UNPAID_ORDERS = 10;

/// An unpaid order of the player's, or null for one that is paid; refuses the call for any other id.
Ref<Order> unpaidOrder(const Player& player, const std::string& id) {
    for (const auto& order : player.orders) {
        if (order->id == id) return order;
    }
    const int number = orderNumber(player.userId, id);
    require(number > 0 && player.paidOrders.contains(number), "订单不存在");
    return nullptr;
}

/// An order's id is "userId-number", so that the payment's notice needs to name nothing else. Numbers never come
/// twice, so a paid one is known by its number alone.
Value generateEncryptUserOrder(Call& call) {
    Player& player = call.player();
    const int rechargeId = toInt(call.tables.recharges.at(call.integer(0))->id);
    require(player.ordersMade < std::numeric_limits<int>::max() - 1, "订单太多了");
    const std::string id = std::to_string(player.userId) + "-" + std::to_string(++player.ordersMade);
    if (player.orders.size() >= MOST_UNPAID_ORDERS) {
        player.orders.erase(player.orders.begin(), player.orders.end() - MOST_UNPAID_ORDERS + 1);
    }
    player.orders.push_back(std::make_shared<Order>(Order{id, rechargeId}));
    return id;
}

Value queryEncryptUserOrder(Call& call) {
    Player& player = call.player();
    if (unpaidOrder(player, call.text(0))) return Value::map({{"status", int{UNPAID}}});
    return Value::map(
        {{"status", int{PAID}}, {"userBase", userBase(call.tables, player)}, {"vip", vipOf(call.tables, player)}});
}

Value queryUserOrder(Call& call) {
    call.arguments = {numberText(call.number(0))};
    return queryEncryptUserOrder(call);
}

Value acquireFirstPayHero(Call& call) {
    Player& player = call.player();
    if (unpaidOrder(player, call.text(0)) || std::exchange(player.gotFirstPayHero, true)) return {};
    return grant(call.tables, player, call.tables.rules.firstPayHeroId);
}

} // namespace

/// The first purchase gives its crystals twice. A repeated notice books nothing.
void payOrder(Call& call, const std::string& orderId) {
    call.userId = Value(orderId.substr(0, orderId.find('-'))).toInt();
    Player& player = call.player();
    const Ref<Order> order = unpaidOrder(player, orderId);
    if (!order) return;
    std::erase(player.orders, order);
    player.paidOrders.add(orderNumber(player.userId, orderId));

    const Ref<RechargeItem> bought = call.tables.recharges.at(order->rechargeId);
    addCapped(player.crystals, bought->gameMoney * (player.crystalsBought == 0 ? 2 : 1));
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
