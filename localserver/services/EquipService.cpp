/*
 * Lists, equips, strengthens and sells a player's pieces of equipment. Who wears a piece is kept
 * in the piece itself, as the id of the owned hero or 0, so equipping and taking off only change
 * that number.
 */
#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

int typeOf(const Call& call, const OwnedEquip& piece) {
    return call.tables.equips.at(piece.equipId)->equipType;
}

Value listEquips(Call& call) {
    const int type = call.integer(0);
    RefList<UserEquip> pieces;
    for (const auto& piece : call.player().equips) {
        if (typeOf(call, *piece) == type) pieces.push_back(userEquip(call.tables, call.player(), *piece));
    }
    return pieces;
}

Value putOn(Call& call) {
    Player& player = call.player();
    const Ref<OwnedHero> hero = player.hero(call.number(0));
    const Ref<OwnedEquip> piece = player.equip(call.number(1));
    require(hero->position != slot::RESTING, "只有出战的忍者才能穿戴装备");
    // A hero wears one piece of a type, so the old one comes off first. If the piece is already on
    // this hero, it is taken off here and put back below; if it is on another, it simply changes
    // wearer.
    for (const auto& worn : player.wornBy(*hero)) {
        if (typeOf(call, *worn) == typeOf(call, *piece)) worn->wearerId = 0;
    }
    piece->wearerId = hero->id;
    return userEquip(call.tables, player, *piece);
}

Value strenEquip(Call& call) {
    const Tables& tables = call.tables;
    Player& player = call.player();
    const Ref<OwnedEquip> piece = player.equip(call.number(0));
    const int room = tables.maxLevel(piece->equipId) - piece->level;
    require(room > 0, "这件装备已经满级");
    // Charged at the level before the rise, and once, however many levels are gained.
    pay(player, group::GOLD, strengthenPrice(tables, *piece));

    // The boost needs room for all its levels, which keeps the piece within its top level: with a
    // boost of 3 and room for 2, no luck is tried and the piece rises by 1.
    const bool lucky = room >= tables.rules.vipBoost && call.dice().percent(vipOf(tables, player)->levelupEquipPercent);
    piece->level += lucky ? tables.rules.vipBoost : 1;
    const Ref<UserEquip> strengthened = userEquip(tables, player, *piece);
    strengthened->levelUpRate = lucky ? tables.rules.vipBoost : 0;
    return strengthened;
}

/// A piece fetches its item's price and half of what strengthening it has cost.
Value sellEquip(Call& call) {
    Player& player = call.player();
    for (const Number id : call.ids(0)) {
        const Ref<OwnedEquip> piece = player.equip(id);
        require(piece->wearerId == 0, "穿戴中的装备不能出售");
        // Today's price times the levels gained, halved, adds up the earlier prices if they grow
        // evenly: at level 4 and a price of 400, 400 * 3 / 2 = 600 = 100 + 200 + 300. Of this, 300
        // is given back.
        const int spent = strengthenPrice(call.tables, *piece) * (piece->level - 1) / 2;
        const int fetched = call.tables.items.at(piece->equipId)->price + spent / 2; // whole gold, rounded down
        addCapped(player.gold, fetched);
        std::erase(player.equips, piece);
    }
    return userBase(call.tables, player);
}

} // namespace

Operations equipOperations() {
    return {{"listEquips", listEquips}, {"equip", putOn}, {"strenEquip", strenEquip}, {"sellEquip", sellEquip}};
}

} // namespace kordane::localserver
