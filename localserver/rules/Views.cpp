/*
 * Builds the client's records from a player's state and the game tables: what the player owns
 * comes from the player, while stats, prices and limits are worked out during the call. The player
 * is not changed, so a service calls these after its own changes, and a number copied earlier does
 * not follow later ones. A hero's record carries the records of the pieces it wears, made by the
 * same function that serves single pieces. The player passed in must be the owner, since wearers
 * and worn pieces are looked up there.
 */
#include "localserver/rules/Views.h"

#include "localserver/rules/Growth.h"

namespace kordane::localserver {

Ref<UserBase> userBase(const Tables& tables, const Player& player) {
    auto view = std::make_shared<UserBase>();
    view->id = view->userId = player.userId;
    view->name = player.name;
    view->element = player.element;
    view->guideStep = player.guideStep;
    view->level = player.level;
    view->curExp = player.exp;
    // The requirement stands in the row of the present level, so the player's level must have a
    // row in the table.
    view->nextExp = tables.levels.at(player.level)->expRequire;
    view->goldMoney = player.gold;
    view->gameMoney = player.crystals;
    view->repute = player.repute;
    view->energy = player.energy;
    view->maxEnergy = maxEnergy(tables, player);
    view->lastEnergyTime = player.lastEnergyTime;
    view->vipLevel = vipOf(tables, player)->level;
    view->friendCount = static_cast<int>(player.friends.size());
    view->maxFriendCount = maxFriends(tables, player);
    return view;
}

Ref<UserHero> userHero(const Tables& tables, const Player& player, const OwnedHero& hero) {
    const Ref<Item> item = tables.items.at(hero.heroId);
    const Stats stats = statsAt(*item, hero.level);
    auto view = std::make_shared<UserHero>();
    view->id = hero.id;
    view->userId = player.userId;
    view->heroId = hero.heroId;
    view->hero = tables.heroes.at(hero.heroId);
    view->classId = item->classId;
    view->star = item->star;
    view->stage = item->stage;
    view->levelTypeId = item->levelTypeId;
    view->level = hero.level;
    view->exp = view->curExp = hero.exp;
    view->nextExp = heroExpNeeded(tables, hero.level);
    // This and the price below treat the card as material: what it gives when fed to another card,
    // and the gold that feeding it costs. Neither is the cost of raising this card.
    view->expProvide = feedExp(tables, hero);
    view->upgradePriceType = group::GOLD;
    view->upgradePrice = feedPrice(tables, hero);
    view->position = hero.position;
    view->isUsed = hero.position != slot::RESTING;
    view->life = stats.life;
    view->attack = stats.attack;
    view->defense = stats.defense;
    for (const int id : view->hero->jids) view->jutsus.push_back(tables.jutsus.find(id));
    for (const auto& piece : player.wornBy(hero)) view->userEquips.push_back(userEquip(tables, player, *piece));
    return view;
}

RefList<UserHero> userHeroes(const Tables& tables, const Player& player, const RefList<OwnedHero>& heroes) {
    RefList<UserHero> views;
    for (const auto& hero : heroes) views.push_back(userHero(tables, player, *hero));
    return views;
}

Ref<UserEquip> userEquip(const Tables& tables, const Player& player, const OwnedEquip& piece) {
    const Ref<Item> item = tables.items.at(piece.equipId);
    // Adding the three saves a choice by type: a piece that gives only 120 attack yields 0 + 120 +
    // 0 = 120.
    const auto valueAt = [&](int level) {
        const Stats stats = statsAt(*item, level);
        return stats.life + stats.attack + stats.defense; // a piece has only one of them
    };
    auto view = std::make_shared<UserEquip>();
    view->id = piece.id;
    view->userId = player.userId;
    view->equipId = view->itemId = piece.equipId;
    view->groupId = item->groupId;
    view->equipType = tables.equips.at(piece.equipId)->equipType;
    view->star = item->star;
    view->levelTypeId = item->levelTypeId;
    view->level = piece.level;
    view->equipValue = valueAt(piece.level);
    // Asked for the level above without looking at the piece's top level.
    view->nextEquipValue = valueAt(piece.level + 1);
    view->nextPayType = group::GOLD;
    view->nextMoney = strengthenPrice(tables, piece);
    view->isUsed = piece.wearerId != 0;
    view->userHeroId = piece.wearerId;
    // A wearer id of 0 means that nobody wears the piece, so the hero is looked up only for a worn
    // one. userHeroId names the owned card, heroId its kind.
    view->heroId = view->isUsed ? player.hero(piece.wearerId)->heroId : 0;
    return view;
}

Ref<UserSoul> userSoul(const Tables& tables, const Player& player, int itemId) {
    const Ref<Item> item = tables.items.at(itemId);
    auto view = std::make_shared<UserSoul>();
    view->id = view->itemId = itemId;
    view->userId = player.userId;
    // The soul item's own itemId leads to the hero that the souls belong to.
    view->heroId = item->itemId;
    view->groupId = item->groupId;
    view->classId = toInt(item->classId);
    view->star = item->star;
    view->number = player.souls.count(itemId);
    return view;
}

Ref<UserPack> userPack(const Tables& tables, const Player& player, int itemId) {
    const Ref<Item> item = tables.items.at(itemId);
    // One stack is told in two records: the inner one repeats the ids and the number, and adds the
    // star.
    auto stack = std::make_shared<UserReborn>();
    auto view = std::make_shared<UserPack>();
    view->userId = stack->userId = player.userId;
    view->itemId = stack->itemId = stack->id = itemId;
    view->groupId = stack->groupId = item->groupId;
    view->number = stack->number = player.storage.count(itemId);
    stack->star = item->star;
    view->obj = stack;
    return view;
}

} // namespace kordane::localserver
