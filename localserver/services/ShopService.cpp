/*
 * Serves the client's shop: hero draws by slot, card packs, energy goods, the recharge list and a
 * personal stock of goods that a countdown replaces. A handler reads the tables and the player
 * through the `Call`, changes the player in place and answers with a view for the client. Where
 * something is bought, `pay` runs before anything is granted, so a throw from it leaves nothing
 * handed out. Free draws and the stock both compare the server's time, plus `CLOCK_SLACK_MS`, with
 * a time kept in the player. `shopOperations` binds the handlers to their names.
 */
#include "localserver/data/Lists.h"
#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/NewPlayers.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

constexpr int GUIDE_DRAW_STARS = 4;
// Fills the price field of the currency that a pack is not sold for.
constexpr int NOT_FOR_SALE = -1;

/// The client's clock may run a little ahead, and a countdown that it saw run out must cost nothing. The slack is
/// short, since within it a client whose clock is right books a price that is not taken.
constexpr int64_t CLOCK_SLACK_MS = 100;

Ref<UserPveGate> drawSlot(Call& call, const Draw& draw) {
    // `freeDraws` is indexed by the draw's id, so the player's list must reach the highest id in
    // the table.
    const FreeDraws& free = *call.player().freeDraws.at(draw.id);
    auto view = std::make_shared<UserPveGate>();
    view->id = view->pveGateId = draw.id;
    view->userId = call.userId;
    // `payForDraw` keeps `used` below `freeCount`, so this shows at least 1 even while the slot
    // waits: with 3 free draws it goes 3, 2, 1 and then 3 again, and only `expiredAt` tells
    // whether one can be had now.
    view->canFreeCount = view->totalFreeCount = draw.freeCount - free.used;
    view->expiredAt = free.readyAt;
    view->pveGate = std::make_shared<PveGate>();
    view->pveGate->id = draw.id;
    view->pveGate->gameMoney = draw.price;
    return view;
}

Value listSelectedHerosMapV2(Call& call) {
    Player& player = call.player();
    RefList<UserPveGate> slots;
    for (const auto& draw : call.tables.draws) slots.push_back(drawSlot(call, *draw));
    // Built before the flag changes, so the first call past the guide still answers with the old
    // value.
    Value answer = Value::map({{"userPveGates", slots}, {"isFirstShop", player.sawShopHint}});
    if (player.guideStep == PAST_GUIDE) player.sawShopHint = true;
    return answer;
}

void payForDraw(Call& call, const Draw& draw) {
    FreeDraws& free = *call.player().freeDraws.at(draw.id);
    // With `readyAt` at 10,000, a draw at 9,900 is free and one at 9,899 costs the price. A paid
    // draw leaves the counter and the countdown as they were.
    if (static_cast<Number>(call.now + CLOCK_SLACK_MS) < free.readyAt) {
        pay(call.player(), group::CRYSTALS, draw.price);
        return;
    }
    // The count wraps to 0 with the last free draw, which selects the long wait below. With
    // `freeCount` 3, `used` goes 0, 1, 2, 0: two draws are followed by `waitMinutes`, the third by
    // `refillMinutes`. A `freeCount` of 0 would divide by zero.
    free.used = (free.used + 1) % draw.freeCount;
    free.readyAt = static_cast<Number>(call.now + (free.used == 0 ? draw.refillMinutes : draw.waitMinutes) * MINUTE_MS);
}

/// The guide has the new player draw once, for free, in its own slot, and makes sure of a good hero. Any other draw
/// follows the slot's odds, in the guide too.
bool isGuideDraw(Call& call, const Draw& draw) {
    const Player& player = call.player();
    return player.guideStep == RECRUIT && draw.id == GUIDE_DRAW && !guideDrawMade(player);
}

Ref<AwardItem> drawHero(Call& call, const Draw& draw, bool guideDraw) {
    const Tables& tables = call.tables;
    Player& player = call.player();
    if (guideDraw) {
        RefList<Item> cards = tables.itemsOf(group::HERO, GUIDE_DRAW_STARS);
        // Leaves out the hero that the player already has, so that the draw brings a second one.
        // `front()` needs the player to own a hero by this step.
        std::erase_if(cards, [&](const auto& card) { return card->id == player.heroes.front()->heroId; });
        return grant(tables, player, toInt(call.dice().pick(cards)->id));
    }
    // The hero is drawn first in either case, since the souls granted instead are those of this
    // hero.
    const int heroId = drawItem(tables, group::HERO, draw.odds, call.dice());
    if (call.dice().percent(draw.soulPercent)) return grant(tables, player, tables.soulsOf(heroId), draw.soulCount);
    return grant(tables, player, heroId);
}

Value selectedHerosAwardItem(Call& call) {
    const Ref<Draw> draw = call.tables.draws.at(call.integer(0));
    // Asked before the payment and the grant, because the answer depends on the state of the
    // player, which both of them change.
    const bool guideDraw = isGuideDraw(call, *draw);
    payForDraw(call, *draw);
    // `drawSlot` runs after `payForDraw`, so the client gets the new count and countdown along
    // with its award.
    return Value::map({{"awardItem", drawHero(call, *draw, guideDraw)}, {"userPveGate", drawSlot(call, *draw)}});
}

Value listCardPacks(Call& call) {
    std::vector<PveGate> offers;
    for (const auto& pack : call.tables.packs) {
        PveGate& offer = offers.emplace_back();
        offer.id = pack->id;
        offer.name = pack->name;
        offer.description = pack->description;
        offer.icon = pack->icon;
        // One of the two fields carries the price: a pack for 50 crystals shows 50 here and -1 as
        // `goldMoney`. This is the table's price; `buyCardPack` puts it through `vipPrice` before
        // charging.
        offer.gameMoney = pack->payType == group::CRYSTALS ? pack->price : NOT_FOR_SALE;
        offer.goldMoney = pack->payType == group::GOLD ? pack->price : NOT_FOR_SALE;
    }
    return offers;
}

Value buyCardPack(Call& call) {
    const Tables& tables = call.tables;
    Player& player = call.player();
    const Ref<CardPack> pack = tables.packs.at(call.integer(0));
    pay(player, pack->payType, vipPrice(tables, player, pack->price));
    RefList<AwardItem> cards;
    for (int card = 1; card <= pack->cards; ++card) {
        // The last card has odds of its own: in a pack of 10, cards 1 to 9 use `odds` and card 10
        // uses `lastOdds`. A pack of one card uses `lastOdds` alone.
        const std::vector<int>& odds = card == pack->cards ? pack->lastOdds : pack->odds;
        cards.push_back(grant(tables, player, drawItem(tables, pack->groupId, odds, call.dice())));
    }
    return cards;
}

Value buyEnergyProp(Call& call) {
    Player& player = call.player();
    const Ref<EnergyProp> prop = call.tables.props.at(call.integer(0));
    pay(player, prop->payType, vipPrice(call.tables, player, prop->price));
    grant(call.tables, player, prop->groupId, prop->amount);
    // Built last, so it shows both the price taken and the goods added.
    return userBase(call.tables, player);
}

Value listRechargeItem(Call& call) {
    return Value::map(
        {{"isFirstPay", call.player().crystalsBought == 0}, {"rechargeItems", call.tables.recharges.rows()}});
}

bool hasMistExpired(Call& call) {
    // A player who never had a stock has `mistExpiresAt` 0, which counts as expired, so the first
    // look at the shop fills it.
    return static_cast<Number>(call.now + CLOCK_SLACK_MS) >= call.player().mistExpiresAt;
}

/// One good for each position that the table has.
void restockMist(Call& call) {
    Player& player = call.player();
    player.mistGoods.clear();
    // Cleared together with the goods, since the same id may be picked again and would otherwise
    // show as already bought.
    player.mistGoodsSold.clear();
    for (int position = 1;; ++position) {
        const auto goods =
            call.tables.mistGoods.where([&](const SecretShop& good) { return good.position == position; });
        // The first position without goods ends the search, so positions must run from 1 without a
        // gap: with 1, 2 and 4 in the table, position 4 would not be stocked.
        if (goods.empty()) break;
        player.mistGoods.push_back(toInt(call.dice().pick(goods)->id));
    }
    player.mistExpiresAt =
        static_cast<Number>(call.now + vipOf(call.tables, player)->secretShopRefreshSecond * SECOND_MS);
}

Value listUserSecretShop(Call& call) {
    const Player& player = call.player();
    // `player` refers to the same object that `restockMist` changes, so the loop below already
    // sees the new stock.
    if (hasMistExpired(call)) restockMist(call);
    std::vector<UserSecretShop> goods;
    for (const int id : player.mistGoods) {
        UserSecretShop& good = goods.emplace_back();
        good.secretShop = call.tables.mistGoods.at(id);
        // Only the first award is shown, while `buyUserSecretShop` grants the whole list. `at(0)`
        // needs each good to have at least one.
        const Drop offered = parseAwards(good.secretShop->awards).at(0);
        good.id = good.secretShopId = id;
        good.userId = player.userId;
        good.position = good.secretShop->position;
        good.itemId = offered.itemId;
        good.groupId = call.tables.groupOf(offered.itemId);
        good.amount = offered.count;
        good.isBuy = contains(player.mistGoodsSold, id);
        good.expiredAt = player.mistExpiresAt;
    }
    return Value::map({{"userSecretShops", goods}, {"expiredTime", player.mistExpiresAt}});
}

Value refreshUserSecretShop(Call& call) {
    Player& player = call.player();
    // The price stands in the row of the first good in the old stock, so it must be read and paid
    // before `restockMist` replaces that stock. Once the countdown has run out, the refresh is
    // free.
    if (!hasMistExpired(call))
        pay(player, group::CRYSTALS, call.tables.mistGoods.at(player.mistGoods.at(0))->refreshMoney);
    restockMist(call);
    // The countdown has just been set anew, so listing shows this stock rather than drawing
    // another.
    return listUserSecretShop(call);
}

Value buyUserSecretShop(Call& call) {
    Player& player = call.player();
    const int id = call.integer(0);
    // Each good of a stock sells once; an id left over from an earlier stock is refused like a
    // sold one.
    require(contains(player.mistGoods, id) && !contains(player.mistGoodsSold, id), "这件商品已经没有了");
    const Ref<SecretShop> good = call.tables.mistGoods.at(id);
    pay(player, good->buyMoneyType, good->buyMoney);
    player.mistGoodsSold.push_back(id);
    return Value::map({{"awardItems", grantAll(call.tables, player, good->awards)}});
}

} // namespace

Operations shopOperations() {
    return {{"listSelectedHerosMapV2", listSelectedHerosMapV2},
            {"selectedHerosAwardItem", selectedHerosAwardItem},
            {"listCardPacks", listCardPacks},
            {"buyCardPack", buyCardPack},
            {"listEnergyProp", [](Call& call) { return Value(call.tables.props.rows()); }},
            {"buyEnergyProp", buyEnergyProp},
            {"listRechargeItem", listRechargeItem},
            {"listUserSecretShop", listUserSecretShop},
            {"refreshUserSecretShop", refreshUserSecretShop},
            {"buyUserSecretShop", buyUserSecretShop}};
}

} // namespace kordane::localserver
