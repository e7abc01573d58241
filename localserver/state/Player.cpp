/*
 * Implements the stored state of a player: the compact lists it is built from, lookups among
 * heroes and equipment, the making of ids, and the conversion to and from AMF bytes. `Runs` and
 * `Tally` are plain integer lists read in pairs, so their methods must keep the length even.
 * `decodePlayer` also brings older stored forms up to date, so the rest of the code meets only the
 * current one.
 */
#include "localserver/state/Player.h"

#include <charconv>

#include "localserver/data/Codes.h"
#include "localserver/data/DefineRecord.h"
#include "localserver/data/Fault.h"
#include "platform/amf/Codec.h"

namespace kordane::localserver {

DEFINE_RECORD(OwnedHero)
DEFINE_RECORD(OwnedEquip)
DEFINE_RECORD(FreeDraws)
DEFINE_RECORD(Order)
DEFINE_RECORD(Today)
DEFINE_RECORD(Player)

namespace {

constexpr Number IDS_PER_PLAYER = 1e6;

template <class T, class Predicate>
Ref<T> firstThat(const RefList<T>& list, Predicate matches) {
    for (const auto& entry : list) {
        if (matches(*entry)) return entry;
    }
    return nullptr;
}

} // namespace

// Both ends of a run belong to it: 1, 3, 7, 7 stands for 1, 2, 3 and 7.
bool Runs::contains(int number) const {
    for (size_t i = 0; i + 1 < size(); i += 2) {
        if (number >= at(i) && number <= at(i + 1)) return true;
    }
    return false;
}

void Runs::add(int number) {
    if (contains(number)) return;
    size_t i = 0;
    while (i + 1 < size() && at(i + 1) < number - 1) i += 2;
    // The loop stopped at the first run that ends at `number - 1` or later, so `number` extends
    // that run, joins its front or goes before it as a run of its own.
    if (i + 1 < size() && at(i + 1) == number - 1) {
        at(i + 1) = number;
        // The number may close the gap to the next run. Adding 4 to 1, 3, 5, 6 first gives 1, 4,
        // 5, 6; dropping the inner pair leaves 1, 6.
        if (i + 3 < size() && at(i + 2) == number + 1) {
            erase(begin() + static_cast<ptrdiff_t>(i) + 1, begin() + static_cast<ptrdiff_t>(i) + 3);
        }
    } else if (i < size() && at(i) == number + 1) {
        at(i) = number;
    } else {
        insert(begin() + static_cast<ptrdiff_t>(i), {number, number});
    }
}

int orderNumber(int userId, std::string_view orderId) {
    const std::string prefix = std::to_string(userId) + "-";
    if (!orderId.starts_with(prefix)) return 0;
    const std::string_view digits = orderId.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && number > 0;
    // Writing the number out again refuses leading zeros, so each order has one spelling: for user
    // 100001, "100001-12" gives 12 and "100001-012" gives 0.
    return whole && std::to_string(number) == digits ? number : 0;
}

int Tally::count(int key) const {
    for (size_t i = 0; i < size(); i += 2) {
        if (at(i) == key) return at(i + 1);
    }
    return 0;
}

// A count set to 0 keeps its key in place. `keys` skips it, and it returns to its old position in
// the order when counted again.
void Tally::set(int key, int count) {
    size_t i = 0;
    while (i < size() && at(i) != key) i += 2;
    if (i == size()) insert(end(), {key, 0});
    at(i + 1) = count;
}

std::vector<int> Tally::keys() const {
    std::vector<int> found;
    for (size_t i = 0; i < size(); i += 2) {
        if (at(i + 1) > 0) found.push_back(at(i));
    }
    return found;
}

Number Player::newId() {
    // Beyond them the ids of the next player begin.
    require(idsMade < IDS_PER_PLAYER - 1, "物品太多了");
    // Each player has a block of a million: the first id of user 100001 is 100001000001. `idsMade`
    // only grows, so an id is not given out again.
    return userId * IDS_PER_PLAYER + ++idsMade;
}

OwnedHero& Player::addHero(int heroId, int heroLevel, int position) {
    noteInHandbook(heroId);
    // The list holds shared pointers, so the returned reference stays good when the list grows.
    return *heroes.emplace_back(std::make_shared<OwnedHero>(OwnedHero{newId(), heroId, heroLevel, 0, position}));
}

OwnedEquip& Player::addEquip(int equipId, int equipLevel) {
    noteInHandbook(equipId);
    return *equips.emplace_back(std::make_shared<OwnedEquip>(OwnedEquip{newId(), equipId, equipLevel, 0}));
}

void Player::noteInHandbook(int itemId) {
    if (!contains(handbook, itemId)) handbook.push_back(itemId);
}

Ref<OwnedHero> Player::hero(Number id) const {
    auto found = firstThat(heroes, [&](const OwnedHero& each) { return each.id == id; });
    require(found != nullptr, "你没有这名忍者");
    return found;
}

Ref<OwnedEquip> Player::equip(Number id) const {
    auto found = firstThat(equips, [&](const OwnedEquip& each) { return each.id == id; });
    require(found != nullptr, "你没有这件装备");
    return found;
}

// Null when nobody stands there, unlike `hero`, which refuses the call.
Ref<OwnedHero> Player::heroAt(int position) const {
    return firstThat(heroes, [&](const OwnedHero& each) { return each.position == position; });
}

RefList<OwnedHero> Player::lineUp() const {
    RefList<OwnedHero> placed;
    // Goes by position, so the result is in that order whatever the order of `heroes`, with empty
    // places left out.
    for (int position = 1; position <= slot::CAPTAIN; ++position) {
        if (auto found = heroAt(position)) placed.push_back(found);
    }
    return placed;
}

RefList<OwnedEquip> Player::wornBy(const OwnedHero& wearer) const {
    // Copies the list but shares the pieces, so a change to a piece in the result changes the
    // player's own.
    RefList<OwnedEquip> worn = equips;
    std::erase_if(worn, [&](const auto& piece) { return piece->wearerId != wearer.id; });
    return worn;
}

std::string encodePlayer(const Ref<Player>& player) {
    return amf::encodeValue(player);
}

Ref<Player> decodePlayer(std::string_view bytes) {
    amf::AliasTable aliases;
    // Lists each record type that can occur inside a stored player; a new nested type needs an
    // entry here too.
    for (const auto* type : {&OwnedHero::recordType(), &OwnedEquip::recordType(), &FreeDraws::recordType(),
                             &Order::recordType(), &Today::recordType(), &Player::recordType()}) {
        aliases.emplace(type->alias, type);
    }
    Ref<Player> player = amf::decodeValue(bytes, aliases).record<Player>();
    if (!player || !player->today) throw std::runtime_error("a stored player is damaged");
    // Earlier versions kept this sum in 32 bits, where a large one wrapped below zero once.
    constexpr int64_t WRAP = int64_t{1} << 32;
    // A stored -1,294,967,296 becomes 3,000,000,000.
    if (player->crystalsBought < 0) player->crystalsBought += WRAP;
    // They also kept every paid order in full.
    for (const auto& order : player->orders) {
        const int number = orderNumber(player->userId, order->id);
        // Raises the counter to the highest number found, so that a new order cannot take a number
        // already used.
        player->ordersMade = std::max(player->ordersMade, number);
        if (order->paid && number > 0) player->paidOrders.add(number);
    }
    // Comes after the loop, which has to note the numbers of the paid orders before they are
    // dropped.
    std::erase_if(player->orders, [](const Ref<Order>& order) { return order->paid; });
    return player;
}

} // namespace kordane::localserver
