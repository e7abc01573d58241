/*
 * Pictures the info room, the page behind the more button and the friends' tabs with the demo data
 * nearly as it stands. Each scene starts afresh from the home screen and opens one page after
 * another.
 */
#include <gtest/gtest.h>

#include "gallery/Gallery.h"
#include "platform/controls/TextInput.h"

namespace kordane {
namespace {

TEST(Gallery, InfoRoom) {
    DemoPlayer player;
    player.choosePicture("infoRoomBtnUp");
    snap(player, "inforoom");
    player.choose("兑换礼包");
    player.tap(*player.find<TextInput>());
    player.type("KORDANE");
    snap(player, "inforoom-gift-code");
    player.choose("领取");
    snap(player, "awards");
}

TEST(Gallery, More) {
    DemoPlayer player([](localserver::Player& books) {
        // Energy and its last time are pinned, the latter to the manual clock's start, so the
        // picture does not hang on the demo player's own values.
        books.energy = 60;
        books.lastEnergyTime = ManualClock::DEFAULT_START_MS;
    });
    player.choosePicture("moreBtn");
    snap(player, "more");
    for (const auto& [button, name] :
         {std::pair{"helpBtn", "help"}, {"relateInfoBtn_more", "statistics"}, {"bookBtn_more", "book-heroes"}}) {
        // Closes what the last pass opened, so that the next button can be reached.
        player.closePopUps();
        player.choosePicture(button);
        snap(player, std::string("more-") + name);
    }
    // These tabs belong to the book, which the loop above opens last and leaves open.
    for (const auto& [tab, name] : {std::pair{"武 器", "weapons"}, {"服 装", "clothes"}, {"护 额", "talismans"}}) {
        player.choose(tab);
        snap(player, std::string("more-book-") + name);
    }
}

TEST(Gallery, Friends) {
    DemoPlayer player;
    player.choosePicture("friendBtn");
    for (const auto& [tab, name] :
         {std::pair{"好友请求", "requests"}, {"好友推荐", "recommended"}, {"我的好友", "mine"}}) {
        player.choose(tab);
        snap(player, std::string("friends-") + name);
    }
    player.choose("添加好友");
    player.tap(*player.find<TextInput>());
    player.type("1050");
    player.choose("查找");
    snap(player, "friends-search");
}

} // namespace
} // namespace kordane
