/*
 * Drives the client from its home screen against a local server and a clock that the test moves,
 * after checking the screen history by itself. A DemoPlayer stands for the running client: its
 * peer scripts how server calls end, skip and wait let time pass, and sees, texts and find read
 * what is on the stage. Channel, mute flag and user record live in singletons shared by tests and
 * client, and the tests write them after building the player. The energy tests rest on one point
 * coming back every five minutes.
 */
#include <gmock/gmock.h>

#include "component/base/Navigation.h"
#include "component/frame/ItemFrame.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/SysNotice.h"
#include "module/main/model/ScreenHistory.h"
#include "module/main/views/BouncingButton.h"
#include "module/userInfo/views/EnergyCountdown.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

TEST(ScreenHistory, BackLeadsThroughEachScreenOnceAndPastTheShopAndTheBattle) {
    using Ids = std::vector<std::string>;
    // Each pair holds the screens visited and the answers expected from back(). With nothing left
    // to go back to, the answer stays sHome. In the third walk the doubled sHeroRoad counts once
    // and sFight not at all, so the first step back is sEquip. In the fourth, the second visit to
    // sEquip replaces the first.
    const std::pair<Ids, Ids> walks[] = {
        {{}, {"sHome", "sHome"}},
        {{"sHeroRoad", "sShop"}, {"sHome"}},
        {{"sEquip", "sHeroRoad", "sHeroRoad", "sFight"}, {"sEquip", "sHome"}},
        {{"sEquip", "sHeroCamp", "sEquip"}, {"sHeroCamp", "sHome"}},
        {{"sEquip", "sHeroCamp", "sHome", "sMore"}, {"sHome"}},
    };
    for (const auto& [visits, backs] : walks) {
        ScreenHistory history;
        for (const std::string& id : visits) history.visit(id);
        for (const std::string& id : backs) EXPECT_EQ(history.back(), id) << testing::PrintToString(visits);
    }
}

TEST(Home, ItsControlsFillThePlacesThatTheGuideCountsOn) {
    DemoPlayer player;
    const auto buttonAt = [](Point point) {
        Node* node = Display::ins().nodeAt(point);
        // A miss, or a node that is no Button, gives an empty rectangle, which shares no area with
        // the wanted one and so fails the check below.
        return dynamic_cast<Button*>(node) ? node->stageBounds() : Rect{};
    };
    const std::pair<Rect, Rect> places[] = {
        {buttonAt({553, 229}), {491, 204, 124, 50}}, {player.all<ItemFrame>()[1]->stageBounds(), {141, 264, 111, 111}},
        {buttonAt({135, 536}), {80, 481, 111, 111}}, {buttonAt({124, 738}), {38, 673, 172, 131}},
        {buttonAt({63, 910}), {18, 840, 91, 102}},   {buttonAt({490, 891}), {444, 840, 92, 102}},
    };
    for (const auto& [actual, wanted] : places) {
        const Rect shared = actual.intersection(wanted);
        // More than nine tenths of the wanted area must be covered. For the first place that is
        // 5580 of 124 * 50 = 6200, so a button of that size may sit 12 pixels to the side (5600)
        // but not 13 (5550). A larger button passes too.
        EXPECT_GT(shared.width * shared.height, 0.9 * wanted.width * wanted.height) << wanted.x << ", " << wanted.y;
    }
}

TEST(Home, TheBackKeyAsksOnceAndNotUnderAPopup) {
    DemoPlayer player;
    player.choosePicture("storageBtnUp");
    player.backKey();
    EXPECT_FALSE(player.sees("确定要退出游戏么"));
    player.closePopUps();

    // Both presses come before the client settles. If each opened a question, one would remain
    // after the single cancel.
    player.backKey();
    player.backKey();
    player.settle();
    player.choose("取消");
    EXPECT_FALSE(player.sees("确定要退出游戏么"));

    // The channel that must not exit comes first, so its false is read before an exit has been
    // asked for.
    for (const auto& [channel, exits] :
         {std::pair{PlatformConst::MARKET_CHANNEL_C, false}, {PlatformConst::RZ_TQ, true}}) {
        GlobalVars::ins().currentPlatform = channel;
        player.backKey();
        player.settle();
        player.choose("确定");
        EXPECT_EQ(Device::ins().exiting(), exits);
    }
}

TEST(Home, TheArenaOpensAtItsLevelAndMarksExplainThemselvesOnce) {
    DemoPlayer player;
    // One level above the player's own is the nearest value that still keeps the arena shut.
    GlobalVars::ins().pvpUserLevel = GameModel::ins().userBase()->level + 1;
    player.choosePicture("pvpBtnUp");
    EXPECT_TRUE(player.sees("群岚会战33级开启,努力升级吧!"));
    EXPECT_EQ(player.screen(), "sHome");

    // The event is sent once, before the loop, so the second visit shows that the explanation is
    // not repeated.
    EventBus::ins().dispatch(GameEvent::HAS_NEW_EQUIP);
    for (const bool explained : {true, false}) {
        player.wait(3s);
        player.choosePicture("equipBtnUp");
        EXPECT_EQ(player.sees("有新装备可以用来提升忍者属性"), explained);
        player.choosePicture("homeBtn");
    }
}

TEST(Home, MusicFollowsTheBattleTheSwitchAndTheBackground) {
    DemoPlayer player;
    const auto mute = [](bool muted) {
        // The assignment is evaluated before the dispatch, so listeners find the flag already set
        // to the value they are handed.
        EventBus::ins().dispatch(GameEvent::TOGGLE_MUSIC, GlobalVars::ins().muteMusic = muted);
    };
    EXPECT_EQ(player.music(), "yh");
    changeScreen(ScreenConst::SCREEN_FIGHT);
    Device::ins().dispatch(Device::DEACTIVATE);
    EXPECT_EQ(player.music(), "");
    EXPECT_FALSE(Device::ins().keepAwake);
    // Waking must bring back the tune of the battle, \"ay\", and not the one that played at home.
    Device::ins().dispatch(Device::ACTIVATE);
    EXPECT_EQ(player.music(), "ay");

    // The screen changes while muted, so the unmuting has to pick the tune of the screen shown
    // now, not the one that was silenced.
    mute(true);
    changeScreen(ScreenConst::SCREEN_HOME);
    EXPECT_EQ(player.music(), "");
    mute(false);
    EXPECT_EQ(player.music(), "yh");
}

TEST(Home, TheFriendButtonBouncesForMoreThanOneRequest) {
    DemoPlayer player;
    const auto button = player.all<BouncingButton>()[3];
    for (const int waiting : {1, 2}) {
        player.peer().answer("getFriendRequestCount", waiting);
        player.skip(1min);
        // A short wait catches the button in the middle of a bounce, when its y is smaller than at
        // rest.
        player.wait(0.3s);
        EXPECT_EQ(button->y<BouncingButton::REST_Y, waiting> 1);
    }
    player.tap(*button);
    EXPECT_TRUE(player.sees("有新的好友请求等待处理"));
    EXPECT_EQ(button->y, BouncingButton::REST_Y);
}

TEST(Home, EnergyIsAskedForOnlyWhenAPointIsDueAndUntilItHasCome) {
    DemoPlayer player([](localserver::Player& books) {
        books.energy = 86;
        // Five of 91 points are missing and the count starts at the clock's start, so 5 * 5 = 25
        // minutes remain. A few seconds later the display reads 00:24:5x, and the last digit is
        // left out of the check.
        books.lastEnergyTime = ManualClock::DEFAULT_START_MS;
    });
    const auto asked = [&] { return player.peer().calls("recoverEnergy").size(); };
    EXPECT_TRUE(player.sees("86/91"));
    EXPECT_TRUE(player.sees("00:24:5")) << player.describe();
    // Four minutes are short of the five that a point takes, so no call may go out yet.
    player.skip(4min);
    EXPECT_EQ(asked(), 0U);

    player.peer().fail("recoverEnergy");
    player.skip(1min);
    player.wait(2s);
    // Failed calls are counted too: the point fell due and was asked for three times within the
    // two seconds, without troubling the player with a network message.
    EXPECT_EQ(asked(), 3U);
    EXPECT_FALSE(player.sees("网络不给力"));

    player.peer().unscript("recoverEnergy");
    player.wait(3s);
    EXPECT_EQ(asked(), 4U);
    EXPECT_TRUE(player.sees("87/91"));

    // Four more points fall due in twenty minutes, 87 + 4 = 91, and at the full mark the countdown
    // leaves the stage.
    player.skip(20min);
    player.settle();
    EXPECT_TRUE(player.sees("91/91"));
    EXPECT_FALSE(player.find<EnergyCountdown>());
}

TEST(Home, ADueEnergyPointIsAskedForOneCallAtATimeUntilItComes) {
    // Fruitless means that the server answers properly but with the energy unchanged; otherwise
    // the call fails. Both must lead to another try, with one point missing or several, and with
    // the statistics panel open or not.
    for (const auto& [missing, fruitless, withPanel] :
         {std::tuple{1, false, false}, {1, true, false}, {3, false, true}, {3, true, false}}) {
        SCOPED_TRACE(testing::Message() << missing << " missing, fruitless " << fruitless << ", panel " << withPanel);
        DemoPlayer player([points = missing](localserver::Player& books) {
            books.energy = 91 - points;
            books.lastEnergyTime = ManualClock::DEFAULT_START_MS;
        });
        const auto asked = [&] { return player.peer().calls("recoverEnergy").size(); };
        const std::string before = std::to_string(91 - missing) + "/91";
        if (withPanel) EventBus::ins().dispatch(GameEvent::SHOW_INFO_PANEL);
        player.settle();
        EXPECT_EQ(player.sees("统计信息"), withPanel) << player.describe();

        player.peer().hold("recoverEnergy");
        player.skip(5min);
        player.wait(3s);
        EXPECT_EQ(asked(), 1U) << "never two calls out";
        if (fruitless) {
            // A copy of the record as it stands now makes an answer that succeeds and still brings
            // no point.
            const auto same = std::make_shared<UserBase>(*GameModel::ins().userBase());
            player.peer().answer("recoverEnergy",
                                 amf::Value::map({{"userBase", same}, {"serverTime", player.server.nowMs()}}));
        } else {
            player.peer().fail("recoverEnergy");
        }
        player.peer().release("recoverEnergy");
        player.wait(2.5s);
        EXPECT_TRUE(player.sees(before));
        EXPECT_GE(asked(), 3U);

        // The pauses between tries grow while the server keeps failing.
        player.peer().unscript("recoverEnergy");
        player.wait(3s);
        // One point has come: with three missing, 88 becomes 89. With one missing, 90 becomes 91,
        // which is full, so the countdown goes.
        EXPECT_TRUE(player.sees(std::to_string(92 - missing) + "/91")) << player.describe();
        EXPECT_EQ(player.find<EnergyCountdown>() != nullptr, missing > 1);
    }
}

TEST(Home, AnEnergyPointWhoseAnswerWasLostIsTheServersThoughTheHomeIsLeftAndIsAskedForOnce) {
    DemoPlayer player([](localserver::Player& books) {
        books.energy = 86;
        books.lastEnergyTime = ManualClock::DEFAULT_START_MS;
    });
    const auto asked = [&] { return player.peer().calls("recoverEnergy").size(); };
    player.peer().hold("recoverEnergy");
    player.skip(5min);
    player.wait(1s);
    ASSERT_EQ(asked(), 1U);

    // Off the home no countdown asks again; the server has booked the point, and its answer is lost.
    player.choosePicture("pvpBtnUp");
    ASSERT_FALSE(player.find<EnergyCountdown>());
    // The order matters. The loss is scripted before the release, so the first call ends without
    // an answer; the new hold then catches the request that follows, and unscript lets that one be
    // answered truly once it is released.
    player.peer().lose("recoverEnergy");
    player.peer().release("recoverEnergy");
    player.peer().hold("recoverEnergy");
    player.peer().unscript("recoverEnergy");
    player.wait(1s);
    ASSERT_EQ(asked(), 2U) << "the record is asked for";

    // Back home, the countdown leaves the asking to the record that is on its way.
    player.choosePicture("homeBtn");
    player.wait(3s);
    EXPECT_EQ(asked(), 2U);
    player.peer().release("recoverEnergy");
    player.settle();
    // Two calls were made, yet the server booked one point, 86 to 87, and the client holds the
    // same.
    EXPECT_EQ(player.books().energy, 87);
    EXPECT_EQ(GameModel::ins().userBase()->energy, 87);
    EXPECT_TRUE(player.sees("87/91")) << player.describe();
}

TEST(Home, EnergySpentLongAfterItWasFullCountsDownFromThen) {
    DemoPlayer player;
    player.skip(30min);
    // The points are taken from the server's record and, below, from the client's, so both agree
    // on what was spent.
    player.server.edit(player.userId, [&](localserver::Player& books) {
        books.energy -= 2;
        books.lastEnergyTime = static_cast<Number>(player.server.nowMs());
    });
    GUtil::userInfoUtil().changeUserInfo(ItemConst::ITEM_ENERGY, -2);
    player.wait(4s);
    // Two points take 2 * 5 = 10 minutes, counted from the spending. Counted from before the
    // skipped half hour, they would already be back.
    EXPECT_TRUE(player.sees("00:09:5")) << player.describe();
    EXPECT_EQ(player.peer().calls("recoverEnergy").size(), 1U);
}

TEST(Home, NoticesTakeTurnsAreCutAndOutlastAnEmptyRefetch) {
    DemoPlayer player;
    const auto notice = [](std::string text) {
        return std::make_shared<SysNotice>(SysNotice{.notice = std::move(text)});
    };
    std::string longest;
    // With the last character added the notice has 36, and Contains compares whole texts, so it
    // passes only if the display was cut to exactly 35.
    for (int i = 0; i < 35; ++i) longest += "岚";
    player.peer().answer("listSystemNotice", RefList<SysNotice>{notice(longest + "冠"), notice("第二条")});
    player.skip(10min);
    player.wait(5s);
    EXPECT_THAT(player.texts(), testing::Contains(longest));

    // An answer of null must not wipe the list fetched before, whose second notice still gets its
    // turn.
    player.peer().answer("listSystemNotice", nullptr);
    player.skip(10min);
    player.wait(15s);
    EXPECT_TRUE(player.sees("第二条"));
}

} // namespace
} // namespace kordane
