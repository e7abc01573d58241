/*
 * Plays fights in the client against a local server and compares what the client then holds with
 * the server's books. The first test walks a table of ways to the partner choice, has the peer
 * lose the fight call, waits until Resync has settled and compares user, gate and arena records.
 * The second has the gates fetched again after a partner is chosen but before the fight starts,
 * and checks on which gate record the fight is counted. Gate ids are read from the recorded fight
 * call, so the lookup follows what the client really sent.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "foundation/service/Resync.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/pvp/ArenaPlayer.h"
#include "module/pvp/model/ArenaModel.h"
#include "module/shadowroad/views/PveDetailContainer.h"
#include "module/trials/views/elite/ElitePveItem.h"
#include "support/client/FightSteps.h"

namespace kordane {
namespace {

using localserver::Player;

/// The campaign gate that the demo player fights next.
constexpr int CAMPAIGN_GATE = 10030006;

/// The gate that the client holds with that id, wherever it shows it.
Ref<UserPveGate> heldGate(Driver& player, Number gateId) {
    // The gates held by chapter come first, then the elite tiles on screen. Null means that
    // neither has the id, which the tests take as the sign to open the elite tab and look again.
    for (const auto& [chapter, gates] : GameModel::ins().pveGates) {
        for (const auto& gate : gates) {
            if (gate->pveGateId == gateId) return gate;
        }
    }
    for (const auto& tile : player.all<ElitePveItem>()) {
        if (tile->gate()->pveGateId == gateId) return tile->gate();
    }
    return nullptr;
}

void showEliteTrials(Driver& player) {
    player.choosePicture("trainBtn");
    player.choose("精英试炼");
}

TEST(LostFight, TheClientAsksAgainAndHoldsWhatTheServerFoughtAndBooked) {
    const struct {
        const char* name;
        // An empty function is handed on as it is, for rows that need no change to the books.
        std::function<void(Player&)> prepare;
        std::function<void(ArenaPlayer&)> reachPartnerChoice;
        bool countsGate; ///< the client keeps the gate's count and stars
        bool arena;
    } cases[] = {
        {"a paid campaign gate", [](Player& books) { books.today->gateFights.set(CAMPAIGN_GATE, 21); },
         [](ArenaPlayer& player) {
             player.choosePicture("heroRoadBtnUp");
             player.settle();
             // The point is in the container's own coordinates and must be turned into stage
             // coordinates for the tap. The settle before it matters, because the result of find
             // is dereferenced unchecked.
             player.tap(player.find<PveDetailContainer>()->localToStage({515, -56}));
             player.settle();
             // The 21 fights booked for today bring up a confirmation before the partner choice.
             // The second test taps the same point without them and has no such step.
             player.choose("确定");
         },
         true, false},
        {"an elite gate",
         {},
         [](ArenaPlayer& player) {
             player.choosePicture("trainBtn");
             player.choose("精英试炼");
             player.choose("提灯引路");
         },
         true,
         false},
        {"a limit battle",
         {},
         [](ArenaPlayer& player) {
             player.choosePicture("trainBtn");
             player.choose("限时战场");
             player.choose("战斗");
         },
         false,
         false},
        {"an arena fight",
         {},
         [](ArenaPlayer& player) {
             player.enterArena();
             player.tap(*player.tile(false));
             player.settle();
         },
         false,
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ArenaPlayer player(each.prepare);
        each.reachPartnerChoice(player);
        // Taken before the fight, since the last arena check needs the old count: with 5 left
        // here, 4 must be left at the end. The fallback 0 is never compared, as that check runs
        // for the arena row alone.
        const int arenaFightsLeft = ArenaModel::ins().state() ? ArenaModel::ins().state()->fightsLeft : 0;
        // Must be set before the fight starts, and under the operation that this row's fight
        // calls.
        player.peer().lose(each.arena ? "fightVsFreindV2" : "fightPveGateV2");
        startFight(player);
        player.waitUntil([] { return !Resync::ins().settling(); });
        player.settle();
        // Without this the row could pass on an ordinary answer, with nothing lost and nothing
        // asked again.
        EXPECT_GT(Resync::ins().asked(), 0);

        // Read after the asking has settled, so both sides are compared in their final state.
        const Player books = player.books();
        const UserBase& user = *GameModel::ins().userBase();
        // The two sides use different words: gameMoney is held against crystals, and goldMoney
        // against gold.
        EXPECT_EQ(std::tuple(user.energy, user.gameMoney, user.goldMoney, user.curExp, user.level),
                  std::tuple(books.energy, books.crystals, books.gold, books.exp, books.level));
        if (each.countsGate) {
            // at(0) throws if no fight was called, so the row fails here and not on a made-up id.
            const Number gateId = player.peer().calls("fightPveGateV2").at(0).args[0].toNumber();
            // The trials keep their frame, which shows what came when it is shown again.
            if (!heldGate(player, gateId)) showEliteTrials(player);
            // Looked up anew, because opening the elite tab may have brought the tile that was
            // missing a moment ago.
            const Ref<UserPveGate> gate = heldGate(player, gateId);
            ASSERT_TRUE(gate) << player.screen();
            EXPECT_EQ(std::tuple(gate->todayCount, gate->star),
                      std::tuple(books.today->gateFights.count(toInt(gateId)), books.stars.count(toInt(gateId))));
            // The elite row books no earlier fights, so 0 on both sides would satisfy the
            // comparison above.
            EXPECT_GT(gate->todayCount, 0);
        }
        if (each.arena) {
            // Asks the server directly, past the client, so the expected values do not come from
            // the state under test.
            const auto told = player.server.call(player.userId, "pvpClient.enterPvp");
            ASSERT_TRUE(told.ok && ArenaModel::ins().state());
            EXPECT_EQ(std::tuple(ArenaModel::ins().state()->fightsLeft, ArenaModel::ins().state()->ownRank),
                      std::tuple(told.value["pvpTodayCount"].toInt(), told.value["ownRank"].toInt()));
            // Exactly one less: the lost fight is counted, and asking again does not count it
            // twice.
            EXPECT_EQ(ArenaModel::ins().state()->fightsLeft, arenaFightsLeft - 1);
        }
    }
}

TEST(LostFight, AFightSetUpBeforeTheGatesCameAgainCountsOnTheGatesThatCame) {
    for (const bool elite : {false, true}) {
        SCOPED_TRACE(elite ? "elite" : "campaign");
        ArenaPlayer player;
        if (elite) {
            showEliteTrials(player);
            player.choose("提灯引路");
        } else {
            player.choosePicture("heroRoadBtnUp");
            player.settle();
            player.tap(player.find<PveDetailContainer>()->localToStage({515, -56}));
            player.settle();
        }
        // The fight is now set up with the gates held so far but not yet started, which is the
        // moment the new gates have to arrive in.
        chooseFirstPartner(player);
        // Another call's answer is lost meanwhile, and the gates are asked for again.
        Resync::ins().ask(Holding::GATES);
        // The new gates must be in before the fight starts; otherwise its count could land before
        // the exchange and the test would show nothing.
        player.waitUntil([] { return !Resync::ins().settling(); });
        player.choose("开始战斗");
        finishFight(player);

        const Number gateId = player.peer().calls("fightPveGateV2").at(0).args[0].toNumber();
        if (!heldGate(player, gateId)) showEliteTrials(player);
        const Ref<UserPveGate> gate = heldGate(player, gateId);
        ASSERT_TRUE(gate);
        EXPECT_EQ(gate->todayCount, player.books().today->gateFights.count(toInt(gateId)));
    }
}

} // namespace
} // namespace kordane
