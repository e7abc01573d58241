#pragma once

#include <algorithm>

#include "platform/amf/Record.h"

namespace kordane::localserver {

/// Adds to a balance or a count, which stops at the limit of its type rather than wrap: one that wrapped would read as
/// a debt.
inline void addCapped(int& sum, Number amount) {
    sum = toInt(static_cast<Number>(sum) + amount);
}

/// Counts by key. Keys and counts alternate in one list, which is how it is stored.
struct Tally : std::vector<int> {
    int count(int key) const;
    void set(int key, int count);
    void add(int key, int amount = 1) { set(key, toInt(static_cast<Number>(count(key)) + amount)); }
    /// Those whose count is above 0, the oldest first.
    std::vector<int> keys() const;
};

/// A set of numbers that mostly come in runs, kept as the first and the last of each run, in order.
struct Runs : std::vector<int> {
    bool contains(int number) const;
    void add(int number);
};

inline bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct OwnedHero {
    Number id = 0;
    int heroId = 0;
    int level = 1;
    int exp = 0;
    int position = 0;

    AMF_FIELDS(id, heroId, level, exp, position)
};

struct OwnedEquip {
    Number id = 0;
    int equipId = 0;
    int level = 1;
    Number wearerId = 0;

    AMF_FIELDS(id, equipId, level, wearerId)
};

struct FreeDraws {
    int used = 0; ///< since the last refill
    Number readyAt = 0;

    AMF_FIELDS(used, readyAt)
};

struct Order {
    std::string id; ///< "userId-number"
    int rechargeId = 0;
    bool paid = false; ///< only in what earlier versions stored, which kept paid orders here too

    AMF_FIELDS(id, rechargeId, paid)
};

/// The number of an order's id of that player; 0 for any other text.
int orderNumber(int userId, std::string_view orderId);

/// What starts afresh at midnight.
struct Today {
    int day = 0;
    Tally gateFights;
    Tally eliteResets;
    std::vector<int> partners;
    std::vector<int> tasksClaimed;
    int arenaFights = 0;
    int arenaFightsBought = 0;

    AMF_FIELDS(day, gateFights, eliteResets, partners, tasksClaimed, arenaFights, arenaFightsBought)
};

/// Everything that the server keeps of one player. It is stored by field name, so fields may come and go.
struct Player {
    int userId = 0;
    std::string name;
    int element = 1;
    int guideStep = 0;
    int level = 1;
    int exp = 0;
    int heldExp = 0; ///< swept beyond the full bar; the next won fight adds it
    int gold = 0;
    int crystals = 0;
    int repute = 0;
    int energy = 0;
    Number lastEnergyTime = 0;
    Ref<Today> today = std::make_shared<Today>();

    RefList<OwnedHero> heroes;
    RefList<OwnedEquip> equips;
    Tally souls;               ///< by the item of the souls
    Tally storage;             ///< by item
    std::vector<int> handbook; ///< every hero and piece ever owned

    Tally stars; ///< by gate; a gate with a star has been won
    std::vector<int> openedBoxes;
    int gateFights = 0;
    int gateWins = 0;

    RefList<FreeDraws> freeDraws; ///< by slot
    std::vector<int> mistGoods;
    std::vector<int> mistGoodsSold;
    Number mistExpiresAt = 0;

    RefList<Order> orders; ///< those not paid yet, the oldest first
    Runs paidOrders;       ///< by number, all that it takes to book none twice
    int ordersMade = 0;
    int64_t crystalsBought = 0; ///< grows with every payment, so it is wider than any balance
    int monthCardEndDay = 0;
    bool gotFirstPayHero = false;

    std::vector<int> payAwardsClaimed;
    std::vector<int> tasksClaimed;
    std::vector<int> codesUsed;
    int loginStreak = 0; ///< daily awards claimed in a row
    int lastLoginAwardDay = 0;

    std::vector<int> friends;
    std::vector<int> friendRequests; ///< who is asking
    int arenaAwardPeriod = 0;        ///< the last in which it was collected
    int arenaBoxPeriod = 0;
    std::string arenaBox; ///< what that box gave

    bool sawShopHint = false;
    bool sawArenaHint = false;
    bool sawEnergyHint = false;

    int idsMade = 0;
    Tally diceUsed; ///< by operation

    /// An id that nothing of any player has had.
    Number newId();
    OwnedHero& addHero(int heroId, int heroLevel = 1, int position = 0);
    OwnedEquip& addEquip(int equipId, int equipLevel = 1);
    void noteInHandbook(int itemId);

    /// Both refuse the call when it is not this player's.
    Ref<OwnedHero> hero(Number id) const;
    Ref<OwnedEquip> equip(Number id) const;

    Ref<OwnedHero> heroAt(int position) const;
    RefList<OwnedHero> lineUp() const;
    RefList<OwnedEquip> wornBy(const OwnedHero& wearer) const;

    AMF_FIELDS(userId, name, element, guideStep, level, exp, heldExp, gold, crystals, repute, energy, lastEnergyTime,
               today, heroes, equips, souls, storage, handbook, stars, openedBoxes, gateFights, gateWins, freeDraws,
               mistGoods, mistGoodsSold, mistExpiresAt, orders, paidOrders, ordersMade, crystalsBought, monthCardEndDay,
               gotFirstPayHero, payAwardsClaimed, tasksClaimed, codesUsed, loginStreak, lastLoginAwardDay, friends,
               friendRequests, arenaAwardPeriod, arenaBoxPeriod, arenaBox, sawShopHint, sawArenaHint, sawEnergyHint,
               idsMade, diceUsed)
};

std::string encodePlayer(const Ref<Player>& player);
Ref<Player> decodePlayer(std::string_view bytes);

} // namespace kordane::localserver
