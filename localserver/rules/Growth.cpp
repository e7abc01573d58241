#include "localserver/rules/Growth.h"

#include <cmath>
#include <utility>

namespace kordane::localserver {

namespace {

constexpr Number ENERGY_POINT_MS = 300'000;

Ref<Rarity> rarityOf(const Tables& tables, int itemId) {
    return tables.rarities.at(tables.items.at(itemId)->star);
}

} // namespace

Stats statsAt(const Item& item, int level) {
    const int gained = level - 1;
    return {item.oriLife + item.modLife * gained, item.oriAttack + item.modAttack * gained,
            item.oriDefense + item.modDefense * gained};
}

int heroExpNeeded(const Tables& tables, int level) {
    return tables.rules.heroExpBase + tables.rules.heroExpPerLevel * level;
}

int feedExp(const Tables& tables, const OwnedHero& hero) {
    int eaten = hero.exp;
    for (int level = 1; level < hero.level; ++level) eaten += heroExpNeeded(tables, level);
    return rarityOf(tables, hero.heroId)->feedExp + eaten / 2;
}

int feedPrice(const Tables& tables, const OwnedHero& hero) {
    return rarityOf(tables, hero.heroId)->feedPrice;
}

void gainHeroExp(const Tables& tables, OwnedHero& hero, int exp) {
    const int cap = tables.maxLevel(hero.heroId);
    hero.exp += exp;
    while (hero.level < cap && hero.exp >= heroExpNeeded(tables, hero.level)) {
        hero.exp -= heroExpNeeded(tables, hero.level++);
    }
    if (hero.level >= cap) hero.exp = 0;
}

int strengthenPrice(const Tables& tables, const OwnedEquip& piece) {
    return rarityOf(tables, piece.equipId)->strengthenPrice * piece.level;
}

void fillExp(const Tables& tables, Player& player, int exp) {
    player.exp = std::min(player.exp + exp, tables.levels.at(player.level)->expRequire);
}

void holdExp(const Tables& tables, Player& player, int exp) {
    const int before = player.exp;
    fillExp(tables, player, exp);
    player.heldExp += before + exp - player.exp;
}

bool gainExp(const Tables& tables, Player& player, int exp) {
    const int before = player.level;
    player.exp += exp + std::exchange(player.heldExp, 0);
    while (tables.levels.find(player.level + 1) && player.exp >= tables.levels.at(player.level)->expRequire) {
        player.exp -= tables.levels.at(player.level++)->expRequire;
    }
    fillExp(tables, player, 0);
    return player.level > before;
}

int maxEnergy(const Tables& tables, const Player& player) {
    return tables.levels.at(player.level)->energy;
}

void restoreEnergy(const Tables& tables, Player& player, int64_t now) {
    const int missing = std::max(maxEnergy(tables, player) - player.energy, 0);
    const int due = std::max(toInt((static_cast<Number>(now) - player.lastEnergyTime) / ENERGY_POINT_MS), 0);
    player.energy += std::min(due, missing);
    player.lastEnergyTime = due < missing ? player.lastEnergyTime + due * ENERGY_POINT_MS : static_cast<Number>(now);
}

Ref<Vip> vipOf(const Tables& tables, const Player& player) {
    return tables.vips.lastWhere([&](const Vip& vip) { return vip.inputMoneyBegin <= player.crystalsBought; });
}

int vipPrice(const Tables& tables, const Player& player, int price) {
    return toInt(std::floor(price * (vipOf(tables, player)->shopDiscount / Number{MILLION}) + 0.5));
}

int maxFriends(const Tables& tables, const Player& player) {
    return static_cast<int>(tables.levels.at(player.level)->maxFriendCount) + vipOf(tables, player)->friendCount;
}

int doubledPrice(int price, int times) {
    return toInt(std::ldexp(price, times));
}

} // namespace kordane::localserver
