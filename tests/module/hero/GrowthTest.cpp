/*
 * Exercises the ways a hero grows, namely feeding, rebirth, hiring by souls and copying, and
 * checks that the client ends up with what the server's books hold. Some tests go through the
 * panels with real touches and others send the commands directly, with callbacks that report
 * success. A growth's answer and its clip run side by side, so many cases shift one against the
 * other, or lose or replace the answer, to show that cards and gold change once and at the right
 * time. The client's side is read from the shared GameModel, and the server's from the player's
 * books.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "component/base/Buttons.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/ListHelper.h"
#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/vos/model/UserHero.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/hero/controller/GrowthCmds.h"
#include "module/hero/model/Feeding.h"
#include "module/hero/views/growth/HeroRebornPanel.h"
#include "module/hero/views/growth/HeroUpgradePanel.h"
#include "module/hero/views/rows/HeroListItemRenderer.h"
#include "module/hero/views/rows/HeroSelectListItemRenderer.h"
#include "module/hero/views/rows/SoulListItemRender.h"
#include "module/userInfo/controller/UserCmds.h"
#include "platform/amf/Value.h"
#include "platform/controls/Button.h"
#include "platform/core/Owner.h"
#include "platform/device/Device.h"
#include "platform/display/Geometry.h"
#include "platform/display/Node.h"
#include "support/client/HeroKeeper.h"
#include "support/client/Holdings.h"
#include "support/client/LoseAnswer.h"

namespace kordane {

namespace {

using ::testing::ElementsAre;

constexpr int WEAKEST_HERO = 1071011;

// Counts what the client holds, not the server's books, so it shows when a change becomes visible
// to the player.
size_t heroCount() {
    return GameModel::ins().getAllHeros().size();
}

// The hero to be fed is whichever one the tab lists first, so callers must not count on a certain
// kind.
void openMaterialChooser(HeroKeeper& player) {
    player.openCampTab("忍 者");
    player.pressRowButton(*player.rows<HeroListItemRenderer>()[0]);
}

TEST(Feeding, CostsTheSumInTheLastMaterialsCurrency) {
    const auto material = [](int exp, int priceType, int price) {
        UserHero hero;
        hero.expProvide = exp;
        hero.upgradePriceType = priceType;
        hero.upgradePrice = price;
        return std::make_shared<UserHero>(hero);
    };
    // Amounts are added even across currencies, and the last material alone sets the type: 10 + 5
    // gives 15 experience, and 100 + 3 gives a price of 103 in currency 1.
    const Feeding mixed = feedingOf({material(10, 2, 100), material(5, 1, 3)});
    EXPECT_EQ(std::tuple(mixed.exp, mixed.price, mixed.priceType), std::tuple(15, 103, 1));

    // Two prices of the largest int would overflow when added. The sum has to stop at that limit,
    // as a wrapped one would turn negative.
    constexpr int MOST = std::numeric_limits<int>::max();
    EXPECT_EQ(feedingOf({material(1, 2, MOST), material(1, 2, MOST)}).price, MOST);
}

TEST(Feeding, TakesAtMostTwentyAndWarnsOfRareCards) {
    HeroKeeper player([](localserver::Player& books) {
        // With twenty more cards than the player starts with, the limit can be reached and cards
        // are still left over to try beyond it.
        for (int i = 0; i < 20; ++i) books.addHero(WEAKEST_HERO);
    });
    openMaterialChooser(player);
    EXPECT_FALSE(player.button("选择卡牌").isEnabled());
    // Looks the row up afresh at each use and returns a reference to the node, so nothing is kept
    // across a change of the list.
    const auto rareRow = [&]() -> Node& {
        return player.rowWhere<HeroSelectListItemRenderer>([](const UserHero& hero) { return hero.star == 4; });
    };

    player.tap(rareRow());
    player.choose("选择卡牌");
    EXPECT_TRUE(player.sees("4星级及以上的忍者"));
    // Declining the warning leads back to the chooser, where the next steps go on.
    player.choose("取消");

    // The tick box chooses automatically. The point is given in the box's own coordinates and
    // converted, as a tap needs a place on the stage.
    player.tap(player.find<Check>()->localToStage({26, 26}));
    player.tap(rareRow());
    EXPECT_TRUE(player.sees("选择数量:20/20")) << player.describe();

    // Taking one card off brings 20 down to 19, which makes room for the next tap to reach the
    // limit again.
    player.tap(player.rowWhere<HeroSelectListItemRenderer>([](const UserHero& hero) { return hero.selected; }));
    EXPECT_TRUE(player.sees("选择数量:19/20"));
    player.tap(player.rowWhere<HeroSelectListItemRenderer>([](const UserHero& hero) { return hero.star == 2; }));
    EXPECT_TRUE(player.sees("选择忍者达到上限"));

    player.choose("选择卡牌");
    EXPECT_TRUE(player.find<HeroUpgradePanel>()) << "automatic choice has dropped the rare card";
    // The flag sits in a shared helper and outlives the chooser, so it has to be cleared for the
    // next choice.
    EXPECT_FALSE(ListHelper::ins().isHeroSelectedReachMax);
}

TEST(Feeding, TellsTheGuideOfEachStepAndHasItsControlsWhereTheGuidePoints) {
    HeroKeeper player;
    // The step is set before any panel opens, so that the panels come up as they do during the
    // guide's feeding lesson.
    GameModel::ins().userBase()->guideStep = 5;
    Owner guide;
    std::vector<std::string_view> heard;
    for (const auto type :
         {GuideEvent::SHOW_HEROS, GuideEvent::SHOW_CHOOSE_HERO_PANEL, GuideEvent::SELECT_METERIAL_HERO,
          GuideEvent::M_HERO_SELECT_DONE, GuideEvent::HERO_UPDATED}) {
        // The type is captured by value, because the loop variable is gone by the time an event
        // arrives. The owner holds the subscriptions for the length of the test.
        guide.listen(EventBus::ins(), type, [&, type] { heard.push_back(type.name); });
    }
    // Checks that the control fills the hole, then taps the centre of the hole and not the
    // control. A layout that has moved away from the guide's rectangle thus fails here: {175, 48,
    // 171, 58} is tapped at (260.5, 77).
    const auto tapHole = [&](const Node& control, const Rect& hole) {
        EXPECT_TRUE(fills(control, hole));
        player.tapAndSettle(hole.centre());
    };
    const size_t before = heroCount();

    player.choosePicture("heroCampbtnUp");
    tapHole(player.button("忍 者"), {175, 48, 171, 58});
    tapHole(*player.all<GreenButton>().front(), {461, 433, 140, 60});
    tapHole(*player.rows<HeroSelectListItemRenderer>()[0], {26, 159, 589, 146});
    tapHole(player.button("选择卡牌"), {240, 793, 169, 65});
    tapHole(player.button("升级"), {252, 786, 138, 64});

    // The clip runs at 24 frames and the rate must return to 60 after it. While it plays, the
    // material has to stay in the client's list.
    EXPECT_EQ(Device::ins().frameRate, 24);
    EXPECT_EQ(heroCount(), before) << "the material leaves when the clip is over";
    // Lands in the rectangle of the upgrade button pressed just before, which spans 252 to 390
    // across and 786 to 850 down. A tap that got through the clip could send a second upgrade.
    player.tap(320, 818);
    player.watchClip();
    EXPECT_EQ(Device::ins().frameRate, 60);
    EXPECT_EQ(player.peer().calls("compoundHero").size(), 1U) << "the clip takes every touch";
    EXPECT_EQ(heroCount(), before - 1);
    EXPECT_FALSE(player.sees("升级成功"));
    // The order counts as well as the set: list shown, chooser shown, material picked, choice
    // confirmed, hero updated.
    EXPECT_THAT(heard, ElementsAre("shrs", "shup", "slmth", "mhsd", "hudtd"));

    EventBus::ins().dispatch(GuideEvent::CLOSE_SELF);
    player.settle();
    EXPECT_FALSE(player.find<HeroUpgradePanel>());
}

TEST(Growth, AnEmptyOrForeignAnswerChangesNothing) {
    HeroKeeper player;
    const auto hero = GameModel::ins().getFightHeros().front();
    const auto soul = GameModel::ins().souls().front();
    // Gathers what the four commands could change: gold, number of heroes, the hero's level and
    // the size of the soul stack. It reads them anew at each call, for comparison with the first
    // reading.
    const auto state = [&] { return std::tuple(player.gold(), heroCount(), hero->level, soul->number); };
    const auto before = state();
    Owner caller;
    // The success callback must not run for an answer that holds no result, so being called is
    // itself the failure.
    const auto unexpected = caller.owned([] { ADD_FAILURE() << "reported as a success"; });

    // One answer has no value at all, and the other is a string where a record is expected.
    for (const amf::Value& answer : {amf::Value(), amf::Value("ok")}) {
        for (const char* operation : {"compoundHero", "rebornHero", "hireUserSoul", "copyHero"}) {
            player.peer().answer(operation, answer);
        }
        send<UpgradeHeroCmd>(hero, GameModel::ins().getRestHeros(), unexpected);
        send<RebornHeroCmd>(hero, unexpected);
        send<HireHeroCmd>(soul, unexpected);
        send<CopyHeroCmd>(hero, unexpected);
        player.step(2);
        EXPECT_TRUE(player.sees("拷贝失败"));
        // Any clip that has started is played to its end, so that the frame rate and the loading
        // sign are checked at rest.
        player.watchClip();
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(player.seesLoading());
        EXPECT_EQ(Device::ins().frameRate, 60);
    }
}

TEST(Growth, EachGrowthLeavesTheClientHoldingWhatTheServerHolds) {
    const auto feedChosen = [](HeroKeeper& player) {
        player.choose("选择卡牌");
        // The warning comes only when a rare card is among the chosen, which depends on the case,
        // so it is confirmed if present.
        if (player.sees("4星级及以上的忍者")) player.choose("确定");
        player.choose("升级");
        player.watchClip();
    };
    const std::vector<std::pair<std::string, std::function<void(HeroKeeper&)>>> growths = {
        {"feeding",
         [&](HeroKeeper& player) {
             openMaterialChooser(player);
             player.tap(*player.rows<HeroSelectListItemRenderer>()[0]);
             feedChosen(player);
         }},
        {"rebirth, then feeding every resting hero",
         [&](HeroKeeper& player) {
             player.openCampTab("忍 者");
             player.pressRowButton(player.heroRow(HeroKeeper::RIPE_HERO));
             player.tapText("重生");
             player.watchClip();
             // The panel that follows a rebirth leads straight to the chooser, so the reborn hero
             // is fed without going back to the list.
             player.choose("选卡");
             player.tap(player.find<Check>()->localToStage({26, 26}));
             feedChosen(player);
         }},
        {"hire",
         [](HeroKeeper& player) {
             player.openCampTab("忍者魂魄");
             player.pressRowPicture(*player.rows<SoulListItemRender>()[0]);
             player.choose("招募");
         }},
        {"copy",
         [](HeroKeeper& player) {
             send<CopyHeroCmd>(
                 ArrayUtil::findBy(GameModel::ins().getAllHeros(), &UserHero::heroId, HeroKeeper::RIPE_HERO));
             player.settle();
         }},
    };
    for (const auto& [name, grow] : growths) {
        SCOPED_TRACE(name);
        HeroKeeper player;
        // Fetches the equipment lists first, so that the client holds pieces which the growth has
        // to keep in line with the server.
        for (int type = 1; type <= 3; ++type) send<GetUserEquipByTypeCmd>(type);
        player.settle();
        // Marks where the growth's own calls begin. Only those after it are searched for faults,
        // so the calls of login and set-up do not count.
        const size_t calls = player.server.calls().size();
        grow(player);
        EXPECT_TRUE(holdsAsServer(player));
        const std::vector<std::string> served = player.server.calls();
        EXPECT_TRUE(std::none_of(served.begin() + static_cast<std::ptrdiff_t>(calls), served.end(),
                                 [](const std::string& call) { return call.ends_with(" fault"); }))
            << testing::PrintToString(served);
    }
}

TEST(Rebirth, WaitsForBothTheClipAndTheAnswer) {
    // In the first run the answer is in after a second but the clip still plays, so no loading
    // sign shows. In the second the answer is held for four seconds, and the sign must show. The
    // next panel may open in neither.
    for (const bool answerIsLate : {false, true}) {
        HeroKeeper player;
        player.openCampTab("忍 者");
        player.pressRowButton(player.heroRow(HeroKeeper::RIPE_HERO));
        EXPECT_TRUE(player.sees("星阶:1->2"));

        if (answerIsLate) player.peer().hold("rebornHero");
        player.tapText("重生");
        player.wait(answerIsLate ? 4s : 1s);
        EXPECT_FALSE(player.find<HeroUpgradePanel>());
        EXPECT_EQ(player.seesLoading(), answerIsLate);

        // The first run has nothing held, so this matters to the late answer only; from here both
        // runs must end alike.
        player.peer().release("rebornHero");
        player.watchClip();
        EXPECT_TRUE(player.sees("重生成功") && player.sees("选卡")) << player.describe();
        EXPECT_FALSE(player.find<HeroRebornPanel>());
        EXPECT_EQ(player.gold(), player.books().gold);
    }
}

/// Opens the ripe hero's rebirth and starts it; the clip plays.
void startRebirth(HeroKeeper& player) {
    player.openCampTab("忍 者");
    player.pressRowButton(player.heroRow(HeroKeeper::RIPE_HERO));
    player.tapText("重生");
}

// If the record already carries the charge, taking the price off again at the end of the clip
// would count it twice: with 1000 gold and a price of 100, the record says 900 and a second charge
// would leave 800.
TEST(Rebirth, IsChargedOnceThoughARecordChargedByTheServerComesWhileTheClipPlays) {
    HeroKeeper player;
    startRebirth(player);
    player.wait(0.5s);
    ASSERT_EQ(player.peer().calls("rebornHero").size(), 1U);
    ASSERT_TRUE(player.find<GrowthClip>()) << "the answer has come and the clip plays on";

    send<RecoverEnergyCmd>();
    player.wait(0.5s);
    ASSERT_TRUE(player.find<GrowthClip>());
    player.watchClip();
    EXPECT_TRUE(player.sees("重生成功"));
    EXPECT_EQ(player.gold(), player.books().gold);
}

TEST(Rebirth, IsChargedOnceThoughARecordFetchedAfterTheServerCarriedItOutComesBeforeItsAnswer) {
    HeroKeeper player;
    // Unlike a hold, a delay lets the server carry the call out and keeps back only the answer.
    // That is why a record fetched in the meantime already contains the charge.
    player.peer().delay("rebornHero");
    startRebirth(player);
    player.wait(0.5s);
    // One waiting answer proves that the server is done while the client does not know it yet.
    ASSERT_EQ(player.peer().waitingCount("rebornHero"), 1U);
    send<RecoverEnergyCmd>();
    player.wait(0.5s);
    ASSERT_EQ(player.gold(), player.books().gold) << "the record holds the charge";

    player.peer().release("rebornHero");
    player.watchClip();
    player.settle();
    EXPECT_TRUE(player.sees("重生成功"));
    EXPECT_EQ(player.gold(), player.books().gold);
}

TEST(Rebirth, AListThatDoesNotComeAfterItIsAskedForUntilItComes) {
    struct Case {
        const char* what;
        std::function<void(ScriptedPeer&, const std::string&)> refuse;
    };
    // Each entry scripts one way for a list not to come: an error from the server, a request that
    // fails, and an answer with nothing in it.
    const std::array CASES{
        Case{"a fault", [](ScriptedPeer& peer, const std::string& list) { peer.fault(list, "busy"); }},
        Case{"a failed request", [](ScriptedPeer& peer, const std::string& list) { peer.fail(list); }},
        Case{"an empty answer", [](ScriptedPeer& peer, const std::string& list) { peer.answer(list, nullptr); }}};
    for (const char* list : {"listUserHeros", "listUserPacks"}) {
        for (const Case& each : CASES) {
            SCOPED_TRACE(std::string(list) + ", " + each.what);
            HeroKeeper player;
            startRebirth(player);
            // Scripted after the rebirth has begun, so the lists that opened the panels came
            // normally and only the fetch that follows the rebirth is hit.
            each.refuse(player.peer(), list);
            player.watchClip();
            EXPECT_TRUE(player.sees("重生成功") && player.sees("选卡")) << player.describe();
            EXPECT_FALSE(player.find<HeroRebornPanel>());

            player.peer().unscript(list);
            // Nothing is touched here: the client has to ask again by itself within this time.
            player.wait(2s);
            EXPECT_TRUE(holdsAsServer(player)) << "the cards and props used up are gone";
        }
    }
}

TEST(Rebirth, WhoseAnswerIsLostLeavesThePiecesOfTheHeroNamingItsNewKind) {
    HeroKeeper player;
    for (int type = 1; type <= 3; ++type) send<GetUserEquipByTypeCmd>(type);
    player.settle();
    const auto hero = ArrayUtil::findBy(GameModel::ins().getAllHeros(), &UserHero::heroId, HeroKeeper::RIPE_HERO);
    // Without worn equipment the final comparison would say nothing about the pieces that name
    // their wearer's kind.
    ASSERT_FALSE(hero->userEquips.empty());

    // Has to be in place before the rebirth is sent, so that the server carries it out and the
    // client hears nothing of it.
    loseAnswersTo(player, "rebornHero");
    startRebirth(player);
    player.watchClip();
    deliverAnswers(player);
    player.wait(3s);
    // A rebirth changes the kind but keeps the hero's own id, so the hero is looked up by id and
    // its kind is compared.
    ASSERT_NE(player.books().hero(hero->id)->heroId, HeroKeeper::RIPE_HERO) << "the server has reborn it";
    EXPECT_TRUE(holdsAsServer(player));
}

TEST(Hire, ShrinksTheStackAndDropsOneThatIsUsedUp) {
    HeroKeeper player;
    player.openCampTab("忍者魂魄");
    const size_t before = heroCount();

    player.pressRowPicture(*player.rows<SoulListItemRender>()[0]);
    player.choose("招募");
    // After the hire 15 souls are left and 10 are needed, so another is possible and the button
    // stays on.
    EXPECT_TRUE(player.sees("招募成功") && player.sees("拥有: 15/10"));
    EXPECT_TRUE(player.button("招募").isEnabled());
    player.closePopUps();

    player.pressRowButton(*player.rows<SoulListItemRender>()[1]);
    player.choose("招募");
    // This stack is used up to the last soul: the open panel shows 0 of 20 with its button off,
    // and the list has dropped the row.
    EXPECT_THAT(player.texts(), ::testing::Contains("0/20"));
    EXPECT_FALSE(player.button("招募").isEnabled());
    EXPECT_EQ(player.rows<SoulListItemRender>().size(), 2U);
    EXPECT_EQ(heroCount(), before + 2);
    player.closePopUps();

    // Only the client's gold is emptied. The stack would still suffice, so the button must be off
    // for want of gold.
    GameModel::ins().userBase()->goldMoney = 0;
    player.pressRowButton(*player.rows<SoulListItemRender>()[0]);
    EXPECT_FALSE(player.button("招募").isEnabled());
}

TEST(Hire, TakesTheSoulsOffTheRecordsHeldThoughTheListCameAgainMeanwhile) {
    HeroKeeper player;
    player.openCampTab("忍者魂魄");
    player.pressRowPicture(*player.rows<SoulListItemRender>()[0]);
    // The panel keeps the soul it was opened on; the list comes again with records of its own.
    Resync::ins().ask(Holding::SOULS);
    player.settle();
    player.choose("招募");
    ASSERT_TRUE(player.sees("招募成功"));
    player.closePopUps();
    EXPECT_TRUE(holdsAsServer(player));
}

TEST(Copy, ShowsWhatWasWonAndChargesAlsoForAFailure) {
    HeroKeeper player;
    const auto hero = ArrayUtil::findBy(GameModel::ins().getAllHeros(), &UserHero::heroId, HeroKeeper::RIPE_HERO);
    // The server carries the copy out and charges for it, and only the reported result is turned
    // to a failure. The client must therefore charge too.
    player.peer().alter("copyHero", [](amf::Value& answer) { answer.set("copyResult", false); });
    Owner caller;
    int answers = 0;

    // A failed copy is still a valid answer, so the callback runs, and exactly once, unlike with
    // an empty answer.
    send<CopyHeroCmd>(hero, caller.owned([&] { ++answers; }));
    player.settle();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(player.sees("拷贝失败") && player.sees("焰绪") && player.sees("确定")) << player.describe();
    EXPECT_EQ(player.gold(), player.books().gold);
    EXPECT_EQ(GameModel::ins().userBase()->repute, player.books().repute);
}

} // namespace

} // namespace kordane
