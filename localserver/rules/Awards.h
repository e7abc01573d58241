#pragma once

#include "localserver/data/Tables.h"
#include "localserver/rules/Dice.h"
#include "localserver/state/Player.h"

/// Giving and taking, by item. Award lists are the texts of Lists.h.
namespace kordane::localserver {

/// Refuses the call when the player holds too little of that currency.
void pay(Player& player, int currency, int amount);

/// A card or a piece comes alone, whatever the count.
Ref<AwardItem> grant(const Tables& tables, Player& player, int itemId, int count = 1);
RefList<AwardItem> grantAll(const Tables& tables, Player& player, std::string_view awards);
/// Rolls each entry by itself.
RefList<AwardItem> grantRolled(const Tables& tables, Player& player, std::string_view awards, Dice& dice);

/// What the entries would be, for showing.
RefList<AwardItem> preview(const Tables& tables, std::string_view awards);

/// A hero or piece, of one to six stars by those weights.
int drawItem(const Tables& tables, int groupId, const std::vector<int>& odds, Dice& dice);

} // namespace kordane::localserver
