/*
 * Plays the campaign and an elite chapter through the screens and holds the client's purse against
 * the server's books as it goes. The books are edited before play so that the heroes win; from
 * then on, taps alone change them. After the fights, and again after the box or the sweep, the
 * client's own sums must equal what the server has booked, so a gain booked twice or missed shows
 * near the step that caused it. The steps build on each other: a gate has to be won before the
 * next can be fought, and a chapter fought through before it is reset.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "foundation/vos/model/UserBase.h"
#include "module/shadowroad/views/NewPveOpenMask.h"
#include "module/shadowroad/views/PveDetailContainer.h"
#include "module/trials/views/elite/ElitePveItem.h"
#include "support/client/Driver.h"
#include "support/client/FightSteps.h"

namespace kordane {

namespace {

// Compares balances, energy, level and experience by value, but heroes by number alone, so a wrong
// hero in the right count passes. The checks are EXPECTs, so one call reports every value that
// differs.
void expectPurseAsBooked(const localserver::Player& books) {
    const UserBase& user = *GameModel::ins().userBase();
    EXPECT_EQ(user.goldMoney, books.gold);
    EXPECT_EQ(user.gameMoney, books.crystals);
    EXPECT_EQ(user.energy, books.energy);
    EXPECT_EQ(user.level, books.level);
    EXPECT_EQ(user.curExp, books.exp);
    EXPECT_EQ(GameModel::ins().getAllHeros().size(), books.heroes.size());
}

TEST(CampaignJourney, ClearsTheFirstChapterOpensItsBoxAndSeesTheNext) {
    World world;
    const int me = world.server.addPlayerPastGuide();
    // Strong enough for the three stars that the box asks of every gate.
    world.server.edit(me, [](localserver::Player& books) {
        for (const auto& hero : books.heroes) hero->level = 20;
    });
    Driver player(world);
    player.goHome();
    player.choosePicture("heroRoadBtnUp");
    player.settle();

    // The loop starts at the second gate, so the stars of 10010001 have to come with the account
    // for the box to open.
    for (int gate = 10010002; gate <= 10010010; ++gate) {
        SCOPED_TRACE(gate);
        // The gate to fight next is the one unfolded, with its button in sight.
        const auto detail = player.find<PveDetailContainer>();
        ASSERT_TRUE(detail) << player.describe();
        // The point is given within the unfolded detail and turned into stage coordinates, so the
        // tap lands on the button wherever the list has put it.
        player.tap(detail->localToStage({515, -56}));
        player.settle();
        startFight(player);
        finishFight(player);
        // The box needs all the stars, so the test stops at the gate that fell short rather than
        // later at a box that stays shut.
        ASSERT_EQ(world.server.player(me).stars.count(gate), 3);
        expectPurseAsBooked(world.server.player(me));
    }

    player.settle();
    player.choose("摇奖");
    player.choose("确定");
    EXPECT_TRUE(player.find<NewPveOpenMask>());
    player.tap(320, 480);
    player.settle();
    EXPECT_TRUE(player.sees("芦苇渡"));
    player.choose("翠竹山道");
    player.wheel({320, 500}, -30);
    EXPECT_TRUE(player.sees("已摇奖"));
    expectPurseAsBooked(world.server.player(me));
}

TEST(CampaignJourney, WinsResetsAndSweepsAnEliteChapter) {
    DemoPlayer player([](localserver::Player& books) {
        for (int gate = 20010001; gate <= 20010006; ++gate) books.stars.set(gate, 0);
        for (const auto& hero : books.heroes) hero->level = 60;
        books.energy = 200;
    });
    player.choosePicture("trainBtn");
    player.choose("精英试炼");
    player.tap(*player.all<ElitePveItem>().at(1));
    // No gate has a star yet, so the second row must refuse. The loop below therefore goes in
    // order, each win opening the next row.
    EXPECT_TRUE(player.sees("尚未开启"));

    for (size_t i = 0; i < 6; ++i) {
        player.tap(*player.all<ElitePveItem>().at(i));
        player.settle();
        startFight(player);
        finishFight(player);
    }
    expectPurseAsBooked(player.books());

    // Resets the chapter through its first row and checks the price asked. The price depends on
    // the resets already made, 30 and then 60, so the calls cannot be swapped.
    const auto resetFor = [&player](const std::string& cost) {
        player.choose("提灯引路");
        EXPECT_TRUE(player.sees(cost));
        player.choose("确定");
        EXPECT_FALSE(player.seesPicture("check-selected-up-icon"));
    };
    resetFor("花费: 30");
    player.choose("扫荡");
    player.choose("确定");
    player.wait(5s);
    EXPECT_TRUE(player.sees("蛟影重重 挑战结束"));
    player.choose("返回");
    resetFor("花费: 60");
    // Kept by value, as the win below is measured against the level and held experience of this
    // moment.
    const localserver::Player swept = player.books();
    expectPurseAsBooked(swept);

    // What the sweep has earned beyond the full bar comes with the next win.
    ASSERT_GT(swept.heldExp, 0);
    // This row asked for a reset while its gate was used up; after the second reset the same tap
    // leads to a fight.
    player.choose("提灯引路");
    startFight(player);
    finishFight(player);
    const localserver::Player raised = player.books();
    EXPECT_EQ(raised.level, swept.level + 1);
    // The full bar is spent on the new level, which starts with the held part plus this win: 40
    // held and 12 for the gate would give 52.
    EXPECT_EQ(raised.exp, swept.heldExp + player.server.tables().gates.at(20010001)->exp);
    expectPurseAsBooked(raised);
}

} // namespace

} // namespace kordane
