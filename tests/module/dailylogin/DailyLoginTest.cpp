/*
 * Drives a client against a local server to check when the daily-login popup appears, what claims
 * the day's award, and what a failed or altered answer does to it; only the first test calls the
 * due-date rule directly. Each Driver is one session of the client, while the World outlives it,
 * so a second Driver on the same World meets what the first one left. A script on the peer must be
 * set before the step that makes the client ask.
 */
#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "module/dailylogin/model/DailyPrompt.h"
#include "module/dailylogin/views/DailyLoginAwardItem.h"
#include "module/dailylogin/views/DailyLoginPanel.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

using testing::Contains;

/// Comes as far as the daily-login popup.
void arrive(Driver& player) {
    player.peer().answer("listAlertNotice", {});
    player.logIn();
    player.enterGame();
    player.settle();
}

// Days count from 1, tiles from 0. The point lies in the tile's own coordinates, and `at` throws
// if the tile is not there.
void tapClaim(Driver& player, size_t day) {
    player.tap(player.all<DailyLoginAwardItem>().at(day - 1)->localToStage({70, 160}));
}

TEST(DailyLogin, IsDueOnceADayAndForAnotherPlayer) {
    const DailyPrompt now{2027, 1, 1, 5};
    EXPECT_TRUE(isPromptDue(std::nullopt, now));
    // Months count from 0, so `now` is 1 February and the first row is the day before, though its
    // day number is higher. A last showing dated after `now` is not due; one for another user, or
    // for none, is.
    for (const auto& [last, due] : {std::pair{DailyPrompt{2027, 0, 31, 5}, true},
                                    {{2026, 11, 31, 5}, true},
                                    {now, false},
                                    {{2027, 1, 2, 5}, false},
                                    {{2027, 1, 1, 6}, true},
                                    {{2027, 1, 1, unset}, true}})
        EXPECT_EQ(isPromptDue(last, now), due)
            << last.year << "-" << last.month << "-" << last.day << " " << last.userId;
}

TEST(DailyLogin, IsClaimedFromItsTileOrByClosingAndShownOnceADay) {
    World world;
    const int me = world.server.addDemoPlayer();
    const localserver::Player before = world.server.player(me);
    {
        Driver player(world);
        arrive(player);
        EXPECT_TRUE(player.sees("—还有6天！"));
        // Day 2 cannot be claimed yet, so this tap must send nothing: one call in all, and the
        // 5000 gold of day 1.
        tapClaim(player, 2);
        tapClaim(player, 1);
        player.settle();
        EXPECT_FALSE(player.find<DailyLoginPanel>());
        EXPECT_EQ(player.peer().calls("acquireDailyLogin").size(), 1u);
        EXPECT_EQ(GameModel::ins().userBase()->goldMoney, before.gold + 5000);
    }
    {
        Driver player(world);
        arrive(player);
        EXPECT_FALSE(player.find<DailyLoginPanel>());
    }
    world.server.advance(24h);
    Driver player(world);
    arrive(player);
    EXPECT_THAT(player.pictures(), Contains("roundCheckSelected").Times(1));
    // A refused claim must end quietly, with neither the message nor a loading sign. The popup has
    // to survive it too, since closing it below makes the claim that succeeds.
    player.peer().fault("acquireDailyLogin", "E:忙");
    tapClaim(player, 2);
    player.settle();
    EXPECT_FALSE(player.sees("忙") || player.seesLoading());
    player.peer().unscript("acquireDailyLogin");
    player.choosePicture("close_up");
    EXPECT_TRUE(player.sees("x100"));
    EXPECT_EQ(GameModel::ins().userBase()->gameMoney, before.crystals + 100);
}

TEST(DailyLogin, ASeriesThatHasNotComeIsShownOnTheNextEntryOfTheDay) {
    World world;
    world.server.addDemoPlayer();
    // Each call is a fresh session on the same World. The failed listing must not count as today's
    // showing: the next entry still shows seven tiles, and only the one after it shows none.
    const auto tilesShown = [&world](bool failing) {
        Driver player(world);
        if (failing) player.peer().fault("listDailyLogin", "E:忙");
        arrive(player);
        const size_t tiles = player.all<DailyLoginAwardItem>().size();
        player.closePopUps();
        return tiles;
    };
    EXPECT_EQ(tilesShown(true), 0U);
    EXPECT_EQ(tilesShown(false), 7U);
    EXPECT_EQ(tilesShown(false), 0U) << "shown today";
}

TEST(DailyLogin, ClosingClaimsNothingWhenThereIsNothingToClaim) {
    // With `isCanDay` at 0 the seven tiles appear but none is claimable; with `dailyLogins` at 0
    // there are no tiles. Closing must work in both without sending a claim.
    for (const auto& [field, tiles] : {std::pair{"isCanDay", 7u}, {"dailyLogins", 0u}}) {
        World world;
        world.server.addDemoPlayer();
        Driver player(world);
        player.peer().alter("listDailyLogin", [key = field](amf::Value& answer) { answer.set(key, 0); });
        arrive(player);
        EXPECT_EQ(player.all<DailyLoginAwardItem>().size(), tiles);
        player.choosePicture("close_up");
        EXPECT_FALSE(player.find<PopUp>());
        EXPECT_TRUE(player.peer().calls("acquireDailyLogin").empty());
    }
}

} // namespace
} // namespace kordane
