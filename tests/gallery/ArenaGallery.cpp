/*
 * Plays through the arena screens and saves a picture at each stop, once with a working server and
 * once with a failing one. The steps build on each other: a picture shows whatever the taps before
 * it left open, so moving a step changes the later pictures.
 */
#include <gtest/gtest.h>

#include "gallery/Gallery.h"
#include "module/pvp/ArenaPlayer.h"

namespace kordane {
namespace {

TEST(Gallery, Arena) {
    ArenaPlayer player([](localserver::Player& books) {
        books.sawArenaHint = false;
        for (const auto& hero : books.heroes) hero->level += 150;
    });
    player.enterArena();
    snap(player, "arena-hint");
    player.tap(320, 100);
    player.choose("增加");
    snap(player, "arena-buy-fight");
    player.choose("取消");
    player.choose("领奖规则");
    snap(player, "arena-rules");
    player.closePopUps();

    player.choosePicture("topListBtn");
    snap(player, "arena-top-list");
    player.tap(140, 170);
    player.settle();
    snap(player, "arena-line-up");
    player.choose("确定");
    player.wheel({320, 500}, -100);
    player.choosePicture("selectWraper");
    player.choose("确定");
    snap(player, "arena-top-list-box-opened");
    player.closePopUps();

    player.challenge(*player.tile(false));
    ASSERT_TRUE(player.reachResult(10min));
    player.choose("确定");
    player.wait(2s);
    snap(player, "arena-rank-swap");
    player.tap(320, 100);
    player.settle();
    snap(player, "arena");
}

TEST(Gallery, ArenaNotCome) {
    ArenaPlayer player;
    // Has to be set before the arena is entered, so that the request made on entry already meets
    // the error.
    player.peer().fault("enterPvp", "E:忙");
    player.enterArena();
    player.wait(3s);
    snap(player, "arena-not-come");
}

} // namespace
} // namespace kordane
