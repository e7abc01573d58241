/*
 * Plays the arena from the home screen against a scripted server: entering, buying fights,
 * challenging, collecting awards and reading the top list. An ArenaPlayer finds tiles and starts
 * fights, and its peer decides whether an answer is changed, refused, lost, held or late. The
 * later tests compare the client's standing in ArenaModel with what the server says when asked
 * directly. After a lost answer they first wait until Resync has settled, since the client's
 * numbers are put right only then.
 */
#include <algorithm>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "component/hint/MaskSprite.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Resync.h"
#include "module/pvp/ArenaPlayer.h"
#include "module/pvp/controller/PvpCmds.h"
#include "module/pvp/model/ArenaModel.h"
#include "module/pvp/model/ArenaState.h"
#include "module/pvp/views/TopHeroListItemRenderer.h"
#include "platform/controls/Button.h"
#include "support/client/Holdings.h"

namespace kordane {
namespace {

using testing::ElementsAre;

TEST(Arena, ABoughtFightCostsTwiceTheLastAndNeverWraps) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The price is 10 * 2^(bought + 1), which gives 80 for 2. For 27 it would be 2,684,354,560,
    // more than an int holds, so it stays at the largest int.
    for (const auto& [bought, price] : {std::pair{0, 20}, {1, 40}, {2, 80}, {27, MOST}, {MOST, MOST}}) {
        const ArenaState state(
            amf::Value::map({{"pvpAddedCount", bought}, {"pvpFightAward", PvpAward{.addGameMoney = 10}}}));
        EXPECT_EQ(state.nextFightPrice(), price) << bought;
    }
}

TEST(Arena, WithNoFightLeftAChallengeOffersOneAndOnlyAGoodAnswerIsCharged) {
    ArenaPlayer player;
    // With no fight left, a tap on someone else's tile leads to the offer to buy one instead of to
    // a fight.
    player.peer().alter("enterPvp", [](amf::Value& answer) { answer.set("pvpTodayCount", 0); });
    player.enterArena();
    player.tap(*player.tile(true));
    EXPECT_TRUE(player.sees("这是你自己噢~"));

    // The first purchase gets null for an answer and must cost nothing. The script is dropped at
    // the end of that round, so the second reaches the server and costs 10.
    player.peer().answer("addFightCount", nullptr);
    for (const int crystals : {5000, 4990}) {
        player.tap(*player.tile(false));
        player.settle();
        EXPECT_TRUE(player.sees("你是否要花费10个绿水晶增加1次挑战次数？"));
        player.choose("确定");
        EXPECT_EQ(GameModel::ins().userBase()->gameMoney, crystals);
        player.peer().unscript("addFightCount");
    }
    EXPECT_EQ(player.books().crystals, 4990);
    // After one purchase at 10, the next is offered at twice that.
    player.choose("增加");
    EXPECT_TRUE(player.sees("你是否要花费20个"));
}

TEST(Arena, TheAwardIsCollectedOnceAPeriodAndIsBookedAfterTheScreenHasGone) {
    ArenaPlayer player;
    // The reference is kept across both collections, so the checks at the end read the record as
    // it is then, while the repute to compare with is copied beforehand.
    const UserBase& user = *GameModel::ins().userBase();
    player.enterArena();
    player.choose("领取上期奖励");
    // The button has changed its label by now, and pressing it again must not send a second call.
    player.choose("上期奖励已领");
    EXPECT_EQ(player.peer().calls("acquirePvpRankAward").size(), 1U);
    EXPECT_TRUE(player.sees("下期领取奖励倒计时:"));

    player.skip(72h);
    EXPECT_FALSE(player.sees("下期领取奖励倒计时:"));
    const int repute = user.repute;
    player.peer().hold("acquirePvpRankAward");
    player.choose("领取上期奖励");
    // The screen is left while the answer is held, so booking the award must not depend on the
    // view that asked for it.
    player.backKey();
    player.settle();
    player.peer().release("acquirePvpRankAward");
    EXPECT_GT(user.repute, repute);
    EXPECT_EQ(user.repute, player.books().repute);
    EXPECT_EQ(user.goldMoney, player.books().gold);
}

TEST(Arena, TheFirstVisitHintShowsTheNameAsItIsAndEndsWithATouchOrWithTheScreen) {
    // The name carries markup characters, which have to appear as typed and not be read as
    // formatting.
    ArenaPlayer player([](localserver::Player& books) { books.name = "<b>岚&"; });
    // The change stays in force for both rounds, so the hint appears on each visit and can be
    // ended in both ways.
    player.peer().alter("enterPvp", [](amf::Value& answer) { answer.set("isFirstPvp", 1); });
    for (const bool touches : {true, false}) {
        player.enterArena();
        EXPECT_TRUE(player.sees("<b>岚&, 点击这个图标就可以挑战他了"));
        if (touches)
            player.tap(*player.tile(false));
        else
            player.backKey();
        player.settle();
        // Mask, arrow and text are checked together, as any one left behind would show that the
        // hint had not ended fully.
        EXPECT_FALSE(player.find<MaskSprite>() || player.seesPicture("guideArrow") || player.sees("点击这个图标"));
        player.choosePicture("homeBtn");
        EXPECT_EQ(player.screen(), "sHome");
    }
}

TEST(Arena, AFightWithoutARecordSaysSoAndLeavesTheBattle) {
    ArenaPlayer player;
    player.peer().answer("fightVsFreindV2", nullptr);
    player.enterArena();
    player.challenge(*player.tile(false));
    EXPECT_TRUE(player.sees("战斗返回null"));
    // The loading display and the control bar are checked as well, since the way out of the battle
    // has to undo what the way in set up.
    EXPECT_FALSE(player.seesLoading());
    EXPECT_EQ(player.screen(), "sHome");
    EXPECT_TRUE(player.seesPicture("controlBar"));
}

TEST(Arena, NothingWaitsEnabledForAnArenaThatHasNotCome) {
    ArenaPlayer player;
    player.peer().fault("enterPvp", "E:忙");
    player.enterArena();
    std::vector<std::string> disabled;
    for (const auto& button : player.all<Button>()) {
        if (!button->isEnabled()) disabled.push_back(button->label());
    }
    // These two buttons need the standing that never came. The list must match exactly, so another
    // disabled button would fail the test too.
    EXPECT_THAT(disabled, testing::UnorderedElementsAre("增加", "领取上期奖励"));
    player.peer().unscript("enterPvp");
    player.choosePicture("homeBtn");
    // Entering again fetches the standing anew, which makes the purchase available.
    player.enterArena();
    player.choose("增加");
    EXPECT_TRUE(player.sees("你是否要花费"));
}

TEST(Arena, TheTopListOpensOnlyTheOwnBoxAndShowsLineUps) {
    ArenaPlayer player;
    player.enterArena();
    player.choosePicture("topListBtn");
    const auto tapBox = [&](const Node& row) {
        // The point is given in the row's own coordinates and turned into stage coordinates, so it
        // hits the box wherever the list has scrolled.
        player.tap(row.localToStage({368, 70}));
        player.settle();
    };
    tapBox(*player.all<TopHeroListItemRenderer>().front());
    EXPECT_TRUE(player.sees("岚冠宝箱，但它不属于你哦~"));

    player.wheel({320, 500}, -100);
    // The rows are collected after the scrolling, which brings the player's own entry into view.
    const auto rows = player.all<TopHeroListItemRenderer>();
    const auto own = std::ranges::find_if(rows, [](const auto& row) { return isOwnEntry(*row->data()); });
    ASSERT_NE(own, rows.end());
    tapBox(**own);
    player.choose("确定");
    // The second tap finds the box already opened and must not ask for the award again.
    tapBox(**own);
    EXPECT_EQ(player.peer().calls("acquirePvpRankBoxAward").size(), 1U);
    EXPECT_THAT((*own)->data()->awardItems, testing::SizeIs(1));
    // The second tap may have left a dialog open, which would cover the row that is tapped next.
    if (player.sees("确定")) player.choose("确定");

    player.peer().answer("listUserHerosUsed", nullptr);
    // Further left, at x = 100 instead of 368, the tap opens the line-up and not the box.
    player.tap((*own)->localToStage({100, 70}));
    player.settle();
    EXPECT_TRUE(player.sees("队长忍术  无"));
}

TEST(Arena, TheFightsLeftAndTheRankAreTheServersAfterEveryAnswerRefusalOrLoss) {
    const struct {
        const char* name;
        std::function<void(ScriptedPeer&)> script;
    } cases[] = {
        {"a fight that is fought", [](ScriptedPeer&) {}},
        {"a fight that is refused",
         [](ScriptedPeer& peer) { peer.fault("fightVsFreindV2", "E:今日的挑战次数已用完"); }},
        {"a fight without a record", [](ScriptedPeer& peer) { peer.answer("fightVsFreindV2", nullptr); }},
        {"a fight whose record is lost", [](ScriptedPeer& peer) { peer.lose("fightVsFreindV2"); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Strong enough to win, and so to pass the challenger.
        ArenaPlayer player([](localserver::Player& books) {
            for (const auto& hero : books.heroes) hero->level = 100;
        });
        const auto standing = [&player] {
            // Asks the server directly, past the client and the scripted peer, so a script cannot
            // colour the figures used for comparison.
            const auto told = player.server.call(player.userId, "pvpClient.enterPvp").value;
            return std::tuple(told["pvpTodayCount"].toInt(), told["ownRank"].toInt());
        };
        const auto held = [] {
            const auto& state = ArenaModel::ins().state();
            // Without a state the pair is -1, -1, so the comparison fails readably instead of
            // reading through an empty pointer.
            return state ? std::tuple(state->fightsLeft, state->ownRank) : std::tuple(-1, -1);
        };
        player.enterArena();
        // The best-ranked challenger, whom a win passes.
        const auto tiles = player.all<PvpHeroItem>();
        const auto best = std::ranges::min_element(tiles, {}, [](const Ref<PvpHeroItem>& tile) {
            // The player's own tile counts as rank 2^30, so the minimum falls on a challenger.
            return isOwnEntry(*tile->targetPvPDTO()) ? 1 << 30 : tile->targetPvPDTO()->rank;
        });
        each.script(player.peer());
        // The hold is added on top of the case's script, which gives a moment to check both sides
        // before its outcome arrives.
        player.peer().hold("fightVsFreindV2");
        player.challenge(**best);
        EXPECT_EQ(held(), standing()) << "nothing is booked before the answer";
        player.peer().release("fightVsFreindV2");
        player.settle();
        // Settling the screen is not enough: the client may still be fetching the server's figures
        // after a refusal or a loss.
        player.waitUntil([] { return !Resync::ins().settling(); });
        EXPECT_EQ(held(), standing());
    }

    // A bought fight whose answer is lost.
    ArenaPlayer player;
    player.enterArena();
    player.peer().lose("addFightCount");
    player.choose("增加");
    player.choose("确定");
    player.waitUntil([] { return !Resync::ins().settling(); });
    const auto told = player.server.call(player.userId, "pvpClient.enterPvp").value;
    ASSERT_TRUE(ArenaModel::ins().state());
    // The purchase went through on the server although its answer was lost, so fights, purchases
    // and crystals must all be brought level.
    EXPECT_EQ(std::tuple(ArenaModel::ins().state()->fightsLeft, ArenaModel::ins().state()->pvpAddedCount,
                         GameModel::ins().userBase()->gameMoney),
              std::tuple(told["pvpTodayCount"].toInt(), told["pvpAddedCount"].toInt(), player.books().crystals));
}

TEST(Arena, AFightThatTheServerFightsAfterAnsweringTheFetchesThatFollowedIsHeldSoon) {
    ArenaPlayer player([](localserver::Player& books) {
        for (const auto& hero : books.heroes) hero->level = 100;
    });
    player.enterArena();
    const auto challenger = player.tile(false);
    ASSERT_TRUE(challenger);
    // A copy, because the server's own record changes once the fight is carried out.
    const localserver::Player before = player.books();
    // Deferred means that the server does nothing until carryOut, so the fetches made meanwhile
    // still report the old gold.
    player.peer().defer("fightVsFreindV2");
    player.challenge(*challenger);
    player.settle();
    player.waitUntil([] { return !Resync::ins().settling(); });
    ASSERT_EQ(GameModel::ins().userBase()->goldMoney, before.gold) << "the fetches came before the deed";

    // The server was held up, and fights only now.
    player.peer().carryOut();
    ASSERT_NE(player.books().gold, before.gold);
    // One second beyond the longest interval between looks, so at least one look falls after the
    // fight.
    player.wait(Resync::LONGEST_LOOK + 1s);
    player.settle();
    EXPECT_TRUE(holdsAsServer(player));
    EXPECT_EQ(GameModel::ins().userBase()->goldMoney, player.books().gold);
    const auto told = player.server.call(player.userId, "pvpClient.enterPvp").value;
    ASSERT_TRUE(ArenaModel::ins().state());
    EXPECT_EQ(ArenaModel::ins().state()->fightsLeft, told["pvpTodayCount"].toInt());
    // The result was found by looking again, not by sending the fight a second time.
    EXPECT_EQ(player.peer().calls("fightVsFreindV2").size(), 1U);
}

TEST(Arena, AStandingAnsweredAfterAFightBoughtSinceIsNotBookedOverIt) {
    ArenaPlayer player;
    player.enterArena();
    player.settle();
    // The server answers the standing before the purchase, and the answer comes after it.
    player.peer().delay("enterPvp");
    send<EnterPvpCmd>(Callback<const ArenaState&>{});
    // The step between the two commands sends the standing's request off before the purchase is
    // made.
    player.step();
    send<AddFightCountCmd>(ArenaModel::ins().state()->nextFightPrice(), Callback<>{});
    player.step();
    const int bought = player.server.call(player.userId, "pvpClient.enterPvp").value["pvpTodayCount"].toInt();
    ASSERT_TRUE(ArenaModel::ins().state());
    ASSERT_EQ(ArenaModel::ins().state()->fightsLeft, bought);

    player.peer().release("enterPvp");
    EXPECT_EQ(ArenaModel::ins().state()->fightsLeft, bought) << "the older standing was booked";
    player.settle();
    // Checked at once and again after settling, as the older answer could also be booked a little
    // later.
    EXPECT_EQ(ArenaModel::ins().state()->fightsLeft, bought);
}

TEST(Arena, APaymentThatRaisesTheVipLevelBringsTheServersFightsLeft) {
    ArenaPlayer player;
    player.enterArena();
    ASSERT_TRUE(ArenaModel::ins().state());
    const int before = ArenaModel::ins().state()->fightsLeft;

    player.choosePicture("shopBtn");
    player.choose("充值");
    player.choose("购买");
    player.choose("支付");
    player.settle();
    ASSERT_TRUE(player.sees("恭喜VIP升级到")) << player.describe();
    player.closePopUps();
    player.waitUntil([] { return !Resync::ins().settling(); });

    const int told = player.server.call(player.userId, "pvpClient.enterPvp").value["pvpTodayCount"].toInt();
    // The payment must really have added fights, or an unchanged client would pass the next check
    // as well.
    EXPECT_GT(told, before);
    EXPECT_EQ(ArenaModel::ins().state()->fightsLeft, told);
}

TEST(Arena, ABoughtFightIsPricedAfreshAfterTheServersMidnight) {
    ArenaPlayer player;
    player.enterArena();
    // Fourteen hours carry the clock past the server's midnight, so the second day starts at 10
    // again and not at 20. Two days cost 10 + 10, leaving 4980.
    for (const int day : {1, 2}) {
        SCOPED_TRACE(day);
        player.choose("增加");
        EXPECT_TRUE(player.sees("你是否要花费10个绿水晶增加1次挑战次数？")) << player.describe();
        player.choose("确定");
        player.skip(14h);
        player.settle();
    }
    EXPECT_EQ(player.books().crystals, 5000 - 10 - 10);
    EXPECT_EQ(GameModel::ins().userBase()->gameMoney, player.books().crystals);
}

TEST(Arena, AChallengeAfterTheServersMidnightFightsTheDaysNewFightsAndBuysNone) {
    ArenaPlayer player;
    // So many fights today leave none, and the client enters the arena with that standing.
    player.server.edit(player.userId, [](localserver::Player& books) { books.today->arenaFights = 99; });
    player.enterArena();
    ASSERT_TRUE(ArenaModel::ins().state());
    ASSERT_LT(ArenaModel::ins().state()->fightsLeft, 1);

    player.skip(14h);
    // The client still holds yesterday's figure here, and must not offer a purchase on the
    // strength of it.
    player.challenge(*player.tile(false));
    EXPECT_FALSE(player.sees("你是否要花费")) << player.describe();
    player.waitUntil([&] { return !player.peer().calls("fightVsFreindV2").empty(); });
    player.settle();
    EXPECT_TRUE(player.peer().calls("addFightCount").empty());
    EXPECT_EQ(player.books().crystals, 5000);
    // The count belongs to the new day: one fight, not 99 + 1.
    EXPECT_EQ(player.books().today->arenaFights, 1);
}

TEST(Arena, RulesAreNumberedInTheirOrder) {
    ArenaPlayer player;
    // All five awards carry rank 9, so the numbers in the picture names can come only from their
    // places in the list: the first gives award1 and the third award3.
    player.peer().answer("listAwardRule", std::vector<PvpAward>(5, PvpAward{.rank = 9}));
    player.enterArena();
    player.choose("领奖规则");
    std::vector<std::string> boxes = player.pictures();
    std::erase_if(boxes, [](const std::string& name) { return !name.starts_with("aw"); });
    EXPECT_THAT(boxes, ElementsAre("award1", "awBoxIcon", "award3", "awLiftIcon", "awLiftIcon"));
}

} // namespace
} // namespace kordane
