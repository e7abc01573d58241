/*
 * Plays the way into the game through a driven client whose server calls can be held, altered,
 * faulted or released, then checks what the screen and `GameModel` show. A test scripts the peer
 * before `enterGame` and lifts the script with `unscript` where a later entry is to succeed. The
 * model is reached through `ins()`, so a second entry within a test can meet what the first one
 * left. The viewport and the dictionary dump are checked apart from that.
 */
#include <array>

#include <gmock/gmock.h>

#include "component/base/ScreenConstants.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/vos/VosMap.h"
#include "module/main/controller/DicDump.h"
#include "module/main/views/HomeContainer.h"
#include "platform/amf/Codec.h"
#include "platform/core/Installation.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

/// The demo player at the init screen.
struct Arriving : World, Driver {
    // `World` is the first base, so it is built before `Driver` takes the reference. The demo
    // player must exist before the login.
    Arriving() : Driver(static_cast<World&>(*this)) {
        server.addDemoPlayer();
        logIn();
    }
};

TEST(Entry, TheDesignIsLetterboxedIntoTheScreen) {
    // At 480x800 the width decides: 480 / 640 = 0.75, so the height is 960 * 0.75 = 720 and the
    // band above is (800 - 720) / 2 = 40.
    const std::pair<Size, Rect> viewports[] = {
        {{640, 960}, {0, 0, 640, 960}},   {{480, 800}, {0, 40, 480, 720}},   {{600, 800}, {33, 0, 533, 800}},
        {{640, 1136}, {0, 88, 640, 960}}, {{1136, 640}, {388, 0, 360, 640}},
    };
    for (const auto& [screen, viewport] : viewports)
        EXPECT_EQ(ScreenConstants::of(screen).viewport, viewport) << screen.width;
}

TEST(Entry, OnlyABandOfTenOrMoreIsFramed) {
    // The bands are (978 - 960) / 2 = 9 high in the first case and 10 in the second, one above and
    // one below.
    for (const auto& [height, frames] : {std::pair{978.0, 0}, {980.0, 2}}) {
        const DemoPlayer player({}, {640, height});
        EXPECT_EQ(std::ranges::count(player.pictures(), "frame"), frames) << height;
    }
}

TEST(Entry, WaitsForTheFourLoadsInAnyOrderAndAllowsForHalfTheRoundTrip) {
    Arriving player;
    for (const char* operation : {"init", "getFriends", "listUserHeros", "listUserPacks", "listUserSoul"})
        player.peer().hold(operation);
    player.enterGame();
    player.peer().alter("init", [](amf::Value& answer) { answer.set("serverTime", 5'000'000); });
    player.peer().release("init");
    // Half of 600 ms and a frame of about 16 ms is 308.
    EXPECT_NEAR(TimerManager::currentTimeMs(), 5'000'000 + 308, 10) << "the call was out for 0.6 s and a frame";

    // The order differs from the one in which the calls were held, and the checks come before each
    // release, so the home may not open until the last answer is in.
    for (const char* operation : {"listUserPacks", "listUserSoul", "getFriends", "listUserHeros"}) {
        EXPECT_TRUE(player.seesLoading());
        EXPECT_FALSE(player.find<HomeContainer>());
        player.peer().release(operation);
    }
    EXPECT_TRUE(player.find<HomeContainer>());
    player.settle(); // the daily-login popup has a call of its own
    EXPECT_FALSE(player.seesLoading());
}

TEST(Entry, WhateverFailsTheTipShowsAndTheEnterButtonWorksAgain) {
    Arriving player;
    for (const std::string operation : {"init", "getFriends", "listUserHeros", "listUserPacks", "listUserSoul"}) {
        // The tip is expected to show just the part between the colons: "Error:init忙:details"
        // gives "init忙".
        player.peer().fault(operation, "Error:" + operation + "忙:details");
        player.enterGame();
        EXPECT_THAT(player.texts(), testing::Contains(operation + "忙"));
        EXPECT_FALSE(player.seesLoading());
        player.peer().unscript(operation);
    }
    for (const char* needed : {"serverTime", "userBase"}) {
        // Both rounds look for the same text, so a tip still up from the first would satisfy the
        // second.
        player.wait(3s);
        player.peer().alter(
            "init", [needed](amf::Value& answer) { answer.set(needed, nullptr).set("newGuideHeros", nullptr); });
        player.enterGame();
        EXPECT_TRUE(player.sees("service error")) << needed;
    }

    player.peer().unscript("init");
    player.enterGame();
    EXPECT_TRUE(player.find<HomeContainer>());
}

TEST(Entry, ALoadAnsweredWithoutItsListFailsTheEntry) {
    for (const char* operation : {"getFriends", "listUserHeros", "listUserPacks", "listUserSoul"}) {
        SCOPED_TRACE(operation);
        Arriving player;
        // The call succeeds here but carries no list, unlike the faults of the test above.
        player.peer().answer(operation, nullptr);
        player.enterGame();
        EXPECT_FALSE(player.find<HomeContainer>());
        EXPECT_FALSE(player.seesLoading());

        player.peer().unscript(operation);
        player.wait(3s);
        player.enterGame();
        ASSERT_TRUE(player.find<HomeContainer>());
        const GameModel& model = GameModel::ins();
        EXPECT_THAT((std::array{model.friendList().size(), model.getRestHeros().size(), model.packList.size(),
                                model.souls().size()}),
                    testing::Each(testing::Gt(0U)));
    }
}

TEST(Entry, ThePartnersOfAnEntryThatFailedAreNotOffered) {
    Arriving player;
    player.peer().fail("listUserPacks");
    player.enterGame();
    // Without partners left over from the failed entry, the last check would prove nothing.
    ASSERT_FALSE(GameModel::ins().partnerToUseAry().empty());

    player.peer().unscript("listUserPacks");
    player.peer().answer("getFriends", amf::Value::array());
    player.peer().answer("getFriendRecommendation", amf::Value::map());
    player.enterGame();
    EXPECT_TRUE(GameModel::ins().partnerToUseAry().empty());
}

TEST(Entry, ASecondEntryReplacesTheFirstWhoseLateAnswersAreDropped) {
    Arriving player;
    player.peer().hold("listUserHeros");
    player.enterGame();
    const auto second = std::make_shared<Server>();
    second->id = 1;
    second->amfUrl = player.server.amfUrl();
    EventBus::ins().dispatch(GameEvent::ENTER_GAME, second);
    player.settle();

    player.peer().releaseOne("listUserHeros", 1);
    // Whatever is still held now gets an empty list. Had the model taken it, `getAllHeros` would
    // be empty.
    player.peer().answer("listUserHeros", amf::Value::array());
    player.peer().release("listUserHeros");
    EXPECT_FALSE(GameModel::ins().getAllHeros().empty());
    EXPECT_EQ(player.all<HomeContainer>().size(), 1U);
}

TEST(Entry, TheDictionaryDumpHasTheFormOfTheShippedFile) {
    DemoPlayer player;
    const DicDump dump(player.dataDir.path());
    player.settle();

    // Both folders go through the same decoding, so a difference in the counts comes from the
    // data.
    const auto tables = [](const Installation& folder) {
        return amf::decodeValue(folder.read("data").value(), VosMap::ins());
    };
    const amf::Value dumped = tables(Installation(player.dataDir.path()));
    const amf::Value shipped = tables(Installation::ins());
    EXPECT_EQ(dumped["hero"].list<Hero>().size(), shipped["hero"].size());
    EXPECT_EQ(dumped["itemGroup"].size(), shipped["itemGroup"].size());
}

} // namespace
} // namespace kordane
