/*
 * Plays an arena fight through to the win and checks that the two ranks change places, on the mask
 * that shows the swap, on the arena's tiles and in the client's money and repute against the
 * server's books.
 */
#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "module/pvp/ArenaPlayer.h"
#include "module/pvp/views/RankUpMask.h"

namespace kordane {
namespace {

TEST(Journey, AnArenaWinAgainstABetterRankSwapsTheRanks) {
    ArenaPlayer player([](localserver::Player& books) {
        for (const auto& hero : books.heroes) hero->level += 150;
    });
    player.enterArena();
    const int ownRank = player.tile(true)->targetPvPDTO()->rank;
    // Copied by value, since the win changes the ranks on view.
    const PvpDTO opponent = *player.tile(false)->targetPvPDTO();
    ASSERT_LT(opponent.rank, ownRank);

    player.challenge(*player.tile(false));
    ASSERT_TRUE(player.reachResult(10min));
    player.tapText("确定");
    ASSERT_TRUE(player.waitUntil([&] { return player.find<RankUpMask>() != nullptr; }));
    player.tap(320, 480);
    player.wait(2s);
    // The mask's two tiles come last in the list, the fallen one before the risen.
    const auto tiles = player.all<PvpHeroItem>();
    const PvpHeroItem& risen = *tiles.back();
    const PvpHeroItem& fallen = *tiles[tiles.size() - 2];
    EXPECT_EQ(risen.targetPvPDTO()->rank, opponent.rank);
    EXPECT_EQ(fallen.targetPvPDTO()->rank, ownRank);
    EXPECT_LT(risen.y, fallen.y) << "a touch in the first half second does not end it";

    // More than two seconds have passed, so this touch does end the mask.
    player.tap(320, 480);
    player.settle();
    EXPECT_FALSE(player.find<RankUpMask>());
    EXPECT_EQ(player.screen(), "sPvp");
    EXPECT_EQ(player.tile(true)->targetPvPDTO()->rank, opponent.rank);
    EXPECT_EQ(GameModel::ins().userBase()->goldMoney, player.books().gold);
    EXPECT_EQ(GameModel::ins().userBase()->repute, player.books().repute);
}

} // namespace
} // namespace kordane
