/*
 * Runs the arena, a ladder on which beating a higher player swaps the two ranks, with awards by
 * rank in each period. Handlers that act for the player get the rank through ownRank, which checks
 * the level and joins the ladder, then look up the PvpAward row for it. That row sets the gold,
 * the experience and part of the daily fights. Opponents are offered and accepted through the same
 * function, ranksShown. Claims are marked with the period's number, so the next period opens them
 * again without a reset.
 */
#include <set>
#include <utility>

#include "localserver/data/Lists.h"
#include "localserver/fight/Outing.h"
#include "localserver/rules/Awards.h"
#include "localserver/rules/Ladder.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

constexpr size_t ARENA_TILES = 4;
constexpr int TOP_RANKS = 10;

/// How far above the player the challengers stand, in percent of the player's rank.
constexpr int CHALLENGER_REACH[] = {2, 8, 18, 30};

// Needs the rows sorted by rankBegin: with rows beginning at 1, 4 and 11, rank 7 gets the one of
// 4.
Ref<PvpAward> awardOfRank(const Tables& tables, int rank) {
    return tables.arenaAwards.lastWhere([&](const PvpAward& award) { return award.rankBegin <= rank; });
}

/// Joins the ladder, which is open from a level on.
int ownRank(Call& call, Ladder& ladder) {
    require(call.player().level >= call.tables.rules.arenaLevel, "等级不足，竞技场尚未开启");
    return ladder.join(call.userId);
}

// Looking up the award also joins the ladder and refuses players below the arena level, so callers
// need no check of their own.
Ref<PvpAward> ownAward(Call& call) {
    Ladder ladder(call);
    return awardOfRank(call.tables, ownRank(call, ladder));
}

int periodOf(const Call& call) {
    // Whole division numbers the periods: with 3 days each, days 9 to 11 are period 3, and
    // nextPeriodTime gives the start of day 12.
    return call.day() / call.tables.rules.arenaPeriodDays;
}

int64_t nextPeriodTime(const Call& call) {
    return call.startOfDay((periodOf(call) + 1) * call.tables.rules.arenaPeriodDays);
}

int fightsLeft(Call& call, const PvpAward& award) {
    const Today& today = *call.player().today;
    // The allowance hangs on the current rank's award row, so it can change with the rank during
    // the day. With 5 from the row, 2 from VIP, 1 bought and 3 used, 5 are left.
    const int free = award.perdayCount + vipOf(call.tables, call.player())->pvpFightCount;
    return free + today.arenaFightsBought - today.arenaFights;
}

Ref<PvpDTO> rankedPlayer(Call& call, const Ladder& ladder, int rank) {
    const Player& player = call.other(ladder.userAt(rank));
    auto view = std::make_shared<PvpDTO>();
    view->userId = player.userId;
    view->name = player.name;
    view->userLevel = player.level;
    view->rank = rank;
    // Everyone joins in the order of their ids, so whoever stands right behind a higher id has been pushed down.
    view->upOrDown = rank == 1 || player.userId > ladder.userAt(rank - 1);
    view->pvpRankAward = awardOfRank(call.tables, rank);
    // Without a captain the card fields keep their defaults; fightVsFreindV2 refuses such an
    // opponent.
    if (const Ref<OwnedHero> captain = player.heroAt(slot::CAPTAIN)) {
        const Ref<Item> card = call.tables.items.at(captain->heroId);
        view->heroId = card->id;
        view->star = card->star;
        view->stage = card->stage;
    }
    // The box is shown only in the period it was opened in; an older arenaBox stays stored but is
    // ignored.
    if (player.arenaBoxPeriod == periodOf(call)) {
        view->isBoxAwarded = 1;
        view->awardItems = preview(call.tables, player.arenaBox);
    }
    return view;
}

/// The first visit's hint points at a tile to challenge, so the player's own is left out then.
std::set<int> ranksShown(int rank, bool withOwn) {
    std::set<int> ranks;
    if (withOwn) ranks.insert(rank);
    int above = rank;
    for (const int reach : CHALLENGER_REACH) {
        // Each step goes up at least one rank, so small ranks, where the percentage rounds to
        // nothing, still give different tiles. Rank 100 gives 98, 92, 82 and 70; rank 10 gives 9,
        // 8, 7 and 6.
        above = std::min(above - 1, rank - rank * reach / 100);
        if (above >= 1 && ranks.size() < ARENA_TILES) ranks.insert(above);
    }
    // Near the top the free tiles are filled from below: rank 3 with its own tile gives 1, 2, 3
    // and then 4.
    for (int below = rank + 1; ranks.size() < ARENA_TILES; ++below) ranks.insert(below);
    return ranks;
}

Value enterPvp(Call& call) {
    Player& player = call.player();
    Ladder ladder(call);
    const int rank = ownRank(call, ladder);
    const Ref<PvpAward> award = awardOfRank(call.tables, rank);
    // The exchange reads the old flag and sets it at once, so only the first visit leaves out the
    // player's own tile.
    const bool isFirst = !std::exchange(player.sawArenaHint, true);
    RefList<PvpDTO> tiles;
    for (const int shown : ranksShown(rank, !isFirst)) tiles.push_back(rankedPlayer(call, ladder, shown));
    return Value::map({{"serverTime", call.now},
                       {"isFirstPvp", int{isFirst}},
                       {"nextPvpAwardTime", nextPeriodTime(call)},
                       {"isPvpAward", int{player.arenaAwardPeriod == periodOf(call)}},
                       {"pvpTodayCount", fightsLeft(call, *award)},
                       {"pvpAddedCount", player.today->arenaFightsBought},
                       {"pvpFightAward", award},
                       {"goldMoney", award->goldMoney},
                       {"repute", award->repute},
                       {"ownRank", rank},
                       {"pvpDTOs", tiles}});
}

Value fightVsFreindV2(Call& call) {
    constexpr int WINS_PER_AWARD = 10; // a win earns this part of the period's award

    Ladder ladder(call);
    const int rank = ownRank(call, ladder);
    const Player& opponent = call.other(call.integer(0));
    // The choice is worked out anew from the current rank. Leaving out the own rank makes room for
    // a fourth challenger, so tiles from both forms of ranksShown pass, while the player's own
    // rank never does.
    const int opponentRank = ladder.rankOf(opponent.userId);
    // Only those whom the arena offers, or a player could climb to the top in a few fights.
    require(ranksShown(rank, false).contains(opponentRank) && opponent.heroAt(slot::CAPTAIN), "不能挑战这名玩家");
    const Ref<PvpAward> award = awardOfRank(call.tables, rank);
    require(fightsLeft(call, *award) > 0, "今日的挑战次数已用完");
    // Counted before the fight, so a defeat uses up a try as well.
    ++call.player().today->arenaFights;

    const Fight fight = simulate(mustered(call, call.list(1)), savedTeam(call.tables, opponent), call.dice());
    if (!fight.won) return settle(call, fight, {award->failGoldMoney, award->failExp});
    // A smaller number is a higher rank; beating someone lower leaves the ladder as it is. The
    // award was read before the swap, so the win pays by the old rank.
    if (opponentRank < rank) ladder.swap(rank, opponentRank);
    return settle(call, fight, {award->goldMoney / WINS_PER_AWARD, award->exp}).set("awards", Value::array());
}

Value addFightCount(Call& call) {
    // Fetched first, so that a player below the arena level is refused before anything is counted
    // or paid.
    const Ref<PvpAward> award = ownAward(call);
    pay(call.player(), group::CRYSTALS, doubledPrice(award->addGameMoney, ++call.player().today->arenaFightsBought));
    return fightsLeft(call, *award);
}

Value acquirePvpRankAward(Call& call) {
    Player& player = call.player();
    const Ref<PvpAward> award = ownAward(call);
    // Compares the period stored before with the current one. On a refusal the two are equal, so
    // the exchange has changed nothing. Only the current period can be claimed, by the rank held
    // at that moment.
    require(std::exchange(player.arenaAwardPeriod, periodOf(call)) != periodOf(call), "本期奖励已经领过了");
    addCapped(player.gold, award->goldMoney);
    addCapped(player.repute, award->repute);
    return Value::map({{"serverTime", call.now},
                       {"goldMoney", award->goldMoney},
                       {"repute", award->repute},
                       {"awardItems", Value::array()},
                       {"nextPvpAwardTime", nextPeriodTime(call)}});
}

/// A box holds one of its entries; their percentages are weights.
Value acquirePvpRankBoxAward(Call& call) {
    Player& player = call.player();
    const std::vector<Drop> entries = parseAwards(ownAward(call)->boxAwards);
    // Tested before the period is marked, so a player whose rank has no box doesn't use up the
    // claim.
    require(!entries.empty(), "进入前十名才有宝箱");
    require(std::exchange(player.arenaBoxPeriod, periodOf(call)) != periodOf(call), "本期宝箱已经领过了");

    std::vector<int> weights;
    weights.reserve(entries.size());
    for (const Drop& entry : entries) weights.push_back(entry.percent);
    // The weights stand in the order of the entries, so the index drawn also picks the entry.
    const Drop& won = entries.at(call.dice().weighted(weights));
    // Stored in the format of the award tables, as with 1001:2:100 for two of item 1001, so that
    // grantAll here and preview in rankedPlayer can both read it.
    player.arenaBox = std::to_string(won.itemId) + ":" + std::to_string(won.count) + ":100";
    return Value::map({{"awardItems", grantAll(call.tables, player, player.arenaBox)}});
}

Value allTopRankList(Call& call) {
    const Ladder ladder(call);
    RefList<PvpDTO> top;
    // Reads the ladder without ownRank, so the caller neither joins nor needs the arena level. The
    // ladder has to hold at least TOP_RANKS players.
    for (int rank = 1; rank <= TOP_RANKS; ++rank) top.push_back(rankedPlayer(call, ladder, rank));
    return Value::map({{"pvpDTOs", top}});
}

} // namespace

Operations pvpOperations() {
    return {{"enterPvp", enterPvp},
            {"fightVsFreindV2", fightVsFreindV2},
            {"addFightCount", addFightCount},
            {"acquirePvpRankAward", acquirePvpRankAward},
            {"acquirePvpRankBoxAward", acquirePvpRankBoxAward},
            {"allTopRankList", allTopRankList},
            {"listAwardRule", [](Call& call) { return Value(call.tables.arenaAwards.rows()); }}};
}

} // namespace kordane::localserver
