#pragma once

#include "localserver/data/Tables.h"
#include "localserver/state/Player.h"

/// What levels are worth and how they are gained: those of heroes, of equipment, of players and of VIPs.
namespace kordane::localserver {

struct Stats {
    int life = 0;
    int attack = 0;
    int defense = 0;
};

/// Of a hero, a monster or a piece.
Stats statsAt(const Item& item, int level);

int heroExpNeeded(const Tables& tables, int level);
/// What a hero gives when it is fed to another: its rarity's worth and half of what it has eaten.
int feedExp(const Tables& tables, const OwnedHero& hero);
int feedPrice(const Tables& tables, const OwnedHero& hero);
void gainHeroExp(const Tables& tables, OwnedHero& hero, int exp);

int strengthenPrice(const Tables& tables, const OwnedEquip& piece);

/// Adds experience as the client does outside a level-up: it stops at the full bar.
void fillExp(const Tables& tables, Player& player, int exp);
/// Fills the bar likewise, and keeps what does not fit for the next `gainExp`.
void holdExp(const Tables& tables, Player& player, int exp);
/// Adds experience that may raise the level, and says whether it did.
bool gainExp(const Tables& tables, Player& player, int exp);

int maxEnergy(const Tables& tables, const Player& player);
/// Books the points that are due. Only `init` and `recoverEnergy` do, since only their answers tell the client.
void restoreEnergy(const Tables& tables, Player& player, int64_t now);

Ref<Vip> vipOf(const Tables& tables, const Player& player);
int vipPrice(const Tables& tables, const Player& player, int price);
int maxFriends(const Tables& tables, const Player& player);

/// A price that doubles with every purchase.
int doubledPrice(int price, int times);

} // namespace kordane::localserver
