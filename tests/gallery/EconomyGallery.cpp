/*
 * Pictures drawing in the shop, paying, and the awards that greet a player after login. Server
 * answers are altered or replaced just before the step that asks for them, so earlier steps still
 * get the real ones.
 */
#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "gallery/Gallery.h"

namespace kordane {
namespace {

TEST(Gallery, ShopDraw) {
    DemoPlayer player([](localserver::Player& books) { books.sawShopHint = false; });
    player.choosePicture("shopBtn");
    snap(player, "shop-hint");
    for (const char* tab : {"忍者选拔", "卡包", "道具", "忍者选拔"}) player.choose(tab);

    player.tap(520, 660);
    // The pauses add up: the pictures fall about 0.7, 1.5, 2.15 and 3.05 s after the tap. Changing
    // one pause therefore shifts the later pictures too.
    for (const auto& [name, pause] :
         {std::pair{"1-seal", 0.7s}, {"2-glow", 0.8s}, {"3-burst", 0.65s}, {"4-hero", 0.9s}}) {
        player.wait(pause);
        snap(player, std::string("shop-draw-") + name);
    }
    player.wait(1.5s);
    snap(player, "shop-got-hero");
    player.choose("确定");
    snap(player, "shop-selection");

    // Set after the first draw, which has to give a hero, and before the second, whose award it
    // replaces with the first soul in the model. The model must hold at least one soul by then.
    player.peer().alter("selectedHerosAwardItem", [](amf::Value& answer) {
        answer.set("awardItem", AwardItem{.groupId = 108, .obj = GameModel::ins().souls().at(0)});
    });
    player.tap(120, 660);
    player.wait(4.5s);
    snap(player, "shop-got-soul");
}

TEST(Gallery, ShopRecharge) {
    DemoPlayer player;
    player.choosePicture("shopBtn");
    player.choose("道具");
    snap(player, "shop-props");
    player.choose("充值");
    snap(player, "recharge-first");
    player.choose("购买");
    snap(player, "recharge-test-payment");
    player.choose("取消");
    snap(player, "recharge-cancelled");
    player.choose("确定");
    player.tap(530, 450);
    player.settle();
    player.choose("支付");
    player.wait(4s);
    snap(player, "recharge-first-pay-hero");
    player.choose("确定");
    snap(player, "recharge");
    player.closePopUps();

    player.choose("卡包");
    snap(player, "shop-packs");
    player.tap(530, 550);
    player.settle();
    snap(player, "shop-got-cards");
    player.choose("确定");
    player.choosePicture("vipBg");
    player.wait(4s);
    snap(player, "vip");
}

TEST(Gallery, GreetingAwards) {
    World world;
    world.server.edit(world.server.addDemoPlayer(), [&](localserver::Player& books) {
        books.crystalsBought = 1000;
        books.loginStreak = 2;
        // Whole days since the epoch, less one, which is yesterday: a clock at 2.5 days gives 2 -
        // 1 = 1. The streak of two is thus unbroken and today's award still open.
        books.lastLoginAwardDay = static_cast<int>(world.server.nowMs() / 86'400'000) - 1;
    });
    Driver player(world);
    // An empty list of notices, scripted before login, leaves the greeting awards to appear
    // without notices over them.
    player.peer().answer("listAlertNotice", {});
    player.logIn();
    player.enterGame();
    player.wait(4s);
    snap(player, "recharge-pay-award");
    player.choose("确定");
    snap(player, "daily-login");
    player.choosePicture("close_up");
    snap(player, "daily-login-award");
}

} // namespace
} // namespace kordane
