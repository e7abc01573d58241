/*
 * Makes a first recharge through the shop, then buys a prop and three card packs, and compares the
 * client's balances and heroes with the server's books. The offer for a first payment must give
 * way to the month card once the payment is through.
 */
#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

TEST(Journey, AFirstRechargeMakesAVipWhoseBooksAgreeWithTheServers) {
    DemoPlayer player;
    // Taken before the payment, so that the hero count at the end also covers what the recharge
    // itself gives.
    const localserver::Player before = player.books();
    player.choosePicture("shopBtn");
    player.choose("充值");
    EXPECT_TRUE(player.seesPicture("firstPayMore"));
    EXPECT_FALSE(player.seesPicture("monthcard-icon"));

    player.choose("购买");
    player.choose("支付");
    player.settle();
    EXPECT_TRUE(player.sees("恭喜VIP升级到")) << player.describe();
    EXPECT_TRUE(player.sees("恭喜你首充获得"));
    player.choose("确定");
    EXPECT_FALSE(player.seesPicture("firstPayMore"));
    EXPECT_TRUE(player.seesPicture("monthcard-icon"));
    EXPECT_GT(player.books().crystals, before.crystals);
    player.closePopUps();

    player.choose("道具");
    EXPECT_TRUE(player.seesPicture("cut"));
    player.choose("购买");
    // Packs last: a prop's answer carries the server's own balances, and would hide a wrong charge.
    player.choose("卡包");
    // One tap for each of three pack rows, by height on the stage.
    for (const double rowY : {240, 400, 550}) {
        player.tap(530, rowY);
        player.settle();
        player.choose("确定");
    }

    const localserver::Player books = player.books();
    const UserBase& user = *GameModel::ins().userBase();
    EXPECT_EQ(user.gameMoney, books.crystals);
    EXPECT_EQ(user.goldMoney, books.gold);
    EXPECT_EQ(user.energy, books.energy);
    // Nineteen heroes more than before the recharge.
    EXPECT_EQ(books.heroes.size(), before.heroes.size() + 1 + 5 + 5 + 8);
    EXPECT_EQ(GameModel::ins().getAllHeros().size(), books.heroes.size());
}

} // namespace
} // namespace kordane
