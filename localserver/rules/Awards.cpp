#include "localserver/rules/Awards.h"

#include "localserver/data/Lists.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Views.h"

namespace kordane::localserver {

namespace {

struct Currency {
    int Player::*balance;
    const char* shortage;
};

const std::map<int, Currency> CURRENCIES = {
    {group::CRYSTALS, {&Player::crystals, "水晶不足"}},
    {group::GOLD, {&Player::gold, "金币不足"}},
    {group::ENERGY, {&Player::energy, "精力不足"}},
    {group::REPUTE, {&Player::repute, "声望不足"}},
};

/// Books the item and gives the record that the client adds to its lists, if there is one.
amf::Value book(const Tables& tables, Player& player, int itemId, int count) {
    switch (const int groupId = tables.groupOf(itemId)) {
        case group::HERO:
            return userHero(tables, player, player.addHero(itemId));
        case group::EQUIP:
            return userEquip(tables, player, player.addEquip(itemId));
        case group::SOUL:
            player.souls.add(itemId, count);
            return userSoul(tables, player, itemId);
        case group::PROP:
        case group::MATERIAL:
            player.storage.add(itemId, count);
            return userPack(tables, player, itemId);
        case group::EXP:
            fillExp(tables, player, count);
            return {};
        default:
            int& balance = player.*CURRENCIES.at(groupId).balance;
            addCapped(balance, count);
            return {};
    }
}

template <class Filter>
RefList<AwardItem> grantThose(const Tables& tables, Player& player, std::string_view awards, Filter isGiven) {
    RefList<AwardItem> granted;
    for (const Drop& drop : parseAwards(awards)) {
        if (!isGiven(drop)) continue;
        const int groupId = tables.groupOf(drop.itemId);
        const int copies = groupId == group::HERO || groupId == group::EQUIP ? drop.count : 1;
        for (int i = 0; i < copies; ++i) granted.push_back(grant(tables, player, drop.itemId, drop.count / copies));
    }
    return granted;
}

} // namespace

void pay(Player& player, int currency, int amount) {
    const auto& [balance, shortage] = CURRENCIES.at(currency);
    require(player.*balance >= amount, shortage, Fault::TOO_LITTLE_MONEY);
    player.*balance -= amount;
}

Ref<AwardItem> grant(const Tables& tables, Player& player, int itemId, int count) {
    const Ref<Item> item = tables.items.at(itemId);
    auto award = std::make_shared<AwardItem>();
    award->id = award->itemId = itemId;
    award->groupId = item->groupId;
    award->name = item->name;
    award->displayCount = count;
    award->obj = book(tables, player, itemId, count);
    return award;
}

RefList<AwardItem> grantAll(const Tables& tables, Player& player, std::string_view awards) {
    return grantThose(tables, player, awards, [](const Drop&) { return true; });
}

RefList<AwardItem> grantRolled(const Tables& tables, Player& player, std::string_view awards, Dice& dice) {
    return grantThose(tables, player, awards, [&](const Drop& drop) { return dice.percent(drop.percent); });
}

RefList<AwardItem> preview(const Tables& tables, std::string_view awards) {
    Player nobody;
    return grantAll(tables, nobody, awards);
}

int drawItem(const Tables& tables, int groupId, const std::vector<int>& odds, Dice& dice) {
    return toInt(dice.pick(tables.itemsOf(groupId, 1 + dice.weighted(odds)))->id);
}

} // namespace kordane::localserver
