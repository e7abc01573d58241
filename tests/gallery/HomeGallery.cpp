/*
 * Pictures the home screen while it loads, at rest, when leaving, and on screens of other shapes.
 */
#include <gtest/gtest.h>

#include "gallery/Gallery.h"

namespace kordane {
namespace {

TEST(Gallery, Home) {
    World world;
    world.server.addDemoPlayer();
    Driver player(world);
    // Held before login, so that the loading state lasts until the picture is taken; without
    // release the home screen would go on waiting.
    player.peer().hold("init");
    player.logIn();
    player.enterGame();
    snap(player, "home-loading");
    player.peer().release("init");
    player.settle();
    snap(player, "home-notices");
    player.closePopUps();
    player.wait(5s);
    snap(player, "home");

    player.backKey();
    player.settle();
    snap(player, "home-exit-dialog");
    player.choose("取消");
    player.choosePicture("storageBtnUp");
    snap(player, "storage");
}

TEST(Gallery, HomeOnOtherScreens) {
    for (const auto& [name, screen] : {std::pair{"480x800", Size{480, 800}}, {"600x800", Size{600, 800}}}) {
        DemoPlayer player({}, screen);
        snap(player, std::string("home-") + name);
    }
}

} // namespace
} // namespace kordane
