/*
 * Turns a player, or one thing that the player owns, into a new record for the client, filled up
 * from the tables.
 */
#pragma once

#include "localserver/data/Tables.h"
#include "localserver/state/Player.h"

/// A player's state as the records that the client reads.
namespace kordane::localserver {

Ref<UserBase> userBase(const Tables& tables, const Player& player);
Ref<UserHero> userHero(const Tables& tables, const Player& player, const OwnedHero& hero);
RefList<UserHero> userHeroes(const Tables& tables, const Player& player, const RefList<OwnedHero>& heroes);
// The piece must belong to this player, because its wearer is looked up among the player's heroes.
Ref<UserEquip> userEquip(const Tables& tables, const Player& player, const OwnedEquip& piece);
Ref<UserSoul> userSoul(const Tables& tables, const Player& player, int itemId);
Ref<UserPack> userPack(const Tables& tables, const Player& player, int itemId);

} // namespace kordane::localserver
