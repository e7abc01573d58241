/*
 * Pictures the campaign for three kinds of player: one well advanced, one who has just finished
 * the guide and has no energy, and one about to finish a chapter. The server's books are prepared
 * before the player goes in, and the taps then lead to the state that each picture needs.
 */
#include <gtest/gtest.h>

#include "component/list/TabListItemRenderer.h"
#include "gallery/Gallery.h"
#include "module/shadowroad/views/PveDetailContainer.h"
#include "support/client/Driver.h"
#include "support/client/FightSteps.h"

namespace kordane {

namespace {

TEST(Gallery, Campaign) {
    DemoPlayer player([](localserver::Player& books) { books.today->gateFights.set(10030006, 20); });
    player.choosePicture("heroRoadBtnUp");
    player.settle();
    snap(player, "campaign");
    player.wheel({320, 500}, 30);
    player.settle();
    snap(player, "campaign-banner");
    player.choose("迷雾泽国");
    snap(player, "campaign-earlier-chapter");
    player.wheel({320, 500}, -30);
    player.settle();
    snap(player, "campaign-box");

    player.choose("荒冢石林");
    player.settle();
    // The point is relative to the container, 56 units above its origin, and is converted so that
    // the tap follows the container wherever the layout puts it.
    player.tap(player.find<PveDetailContainer>()->localToStage({515, -56}));
    player.settle();
    snap(player, "campaign-pay-fight");
    player.choose("确定");
    chooseFirstPartner(player);
    snap(player, "campaign-formation");
    player.closePopUps();
    player.tap(player.all<TabListItemRenderer>().back()->stageBounds().centre());
    // A fixed short wait instead of settling, so that the picture is taken 0.3 s after the tap on
    // the last tab.
    player.wait(0.3s);
    snap(player, "campaign-locked-chapter");
}

TEST(Gallery, CampaignHints) {
    World world;
    const int me = world.server.addPlayerPastGuide();
    world.server.edit(me, [](localserver::Player& books) { books.energy = 0; });
    Driver player(world);
    player.goHome();
    player.choosePicture("heroRoadBtnUp");
    player.settle();
    snap(player, "campaign-first-chapter");
    player.tap(player.find<PveDetailContainer>()->localToStage({515, -56}));
    player.settle();
    snap(player, "campaign-first-energy");
    player.choose("领取精力");
    snap(player, "campaign-energy-at-home");
}

TEST(Gallery, CampaignNewChapter) {
    DemoPlayer player([](localserver::Player& books) {
        books.stars.clear();
        books.openedBoxes.clear();
        // The loop stops short of 10010010, so gates 10010001 to 10010009 have three stars and
        // 10010010 has none. With the opened boxes cleared as well, the fight below can lead on to
        // the box and the new chapter.
        for (int gate = 10010001; gate < 10010010; ++gate) books.stars.set(gate, 3);
    });
    player.choosePicture("heroRoadBtnUp");
    player.settle();
    player.choose("试炼");
    startFight(player);
    finishFight(player);
    player.settle();
    snap(player, "campaign-box-lesson");
    player.choose("摇奖");
    snap(player, "campaign-box-awards");
    player.choose("确定");
    snap(player, "campaign-new-chapter");
}

} // namespace

} // namespace kordane
