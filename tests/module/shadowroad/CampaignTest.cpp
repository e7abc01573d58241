/*
 * Plays the campaign through the real screens against a local server and compares what the client
 * holds with the server's books. Most tests start from a Campaigner, which prepares the books,
 * logs in and opens the campaign; they then press the unfolded gate's fight button, choose a
 * partner and arrange the line-up. Scripted answers stand in for single operations, and "unscript"
 * gives them back to the server. The recurring rule is that money, energy, counts and stars change
 * once, when a fight's record arrives, and not at all without one.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "component/base/Buttons.h"
#include "component/hint/MaskSprite.h"
#include "component/list/TabListItemRenderer.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Resync.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/vos/bean/Embattle.h"
#include "foundation/vos/model/UserBase.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/ChoosePartnerPanel.h"
#include "module/hero/views/lineup/EmbattleFrame.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/shadowroad/model/JutsuLines.h"
#include "module/shadowroad/views/NewPveOpenMask.h"
#include "module/shadowroad/views/PveDetailContainer.h"
#include "module/shadowroad/views/PveGatesContainer.h"
#include "module/shadowroad/views/PveInfoItem.h"
#include "platform/amf/Packet.h"
#include "platform/core/Owner.h"
#include "platform/display/Node.h"
#include "support/client/Driver.h"
#include "support/client/FightSteps.h"

namespace kordane {

namespace {

using localserver::Player;
using testing::ElementsAre;

/// The demo player on the campaign screen, by default before the sixth gate of the third chapter.
struct Campaigner : DemoPlayer {
    // The preparation changes the server's books before the client reads them, so the campaign
    // opens on the prepared state.
    explicit Campaigner(const std::function<void(Player&)>& prepare = {}) : DemoPlayer(prepare) {
        choosePicture("heroRoadBtnUp");
        settle();
    }

    /// The fight button of the gate that is unfolded.
    void pressFight() {
        // The point is given relative to the unfolded part, so it follows the row wherever it
        // stands; the negative y lies above that part's own origin.
        tap(find<PveDetailContainer>()->localToStage({515, -56}));
        settle();
    }

    /// Whatever really happens, fights end with these stars; none is a defeat.
    void fightsEndWith(int stars) {
        // The server still fights and books as usual, and just the record on its way to the client
        // is changed. Tests that use this therefore look at the client's gates, not at the
        // server's stars.
        peer().alter("fightPveGateV2",
                     [stars](amf::Value& record) { record.set("star", stars).set("winside", stars > 0 ? 1 : 2); });
    }

    void fightUnfoldedGate() {
        pressFight();
        startFight(*this);
        finishFight(*this);
    }

    // The index counts from 0: gate(1003, 5) is the sixth gate, whose id is 10030006. A chapter or
    // gate that the client does not hold makes at() throw.
    static UserPveGate& gate(int chapterId, size_t index) { return *GameModel::ins().pveGates.at(chapterId).at(index); }
    // The reference shows the live user. To compare with an earlier state, a test has to take a
    // copy first.
    static const UserBase& user() { return *GameModel::ins().userBase(); }
};

// Gate ids are the chapter times 10,000 plus the gate, so chapter 1003 runs from 10030001 to
// 10030010. The first nine get three stars; the tenth is entered with 0, open but unbeaten.
void standBeforeTheBigBoss(Player& books, int chapterId) {
    for (int gate = 1; gate <= 10; ++gate) books.stars.set(chapterId * 10'000 + gate, gate < 10 ? 3 : 0);
}

TEST(Campaign, ShowsTheOpenChaptersAndAsksForEachOnce) {
    Campaigner player;
    EXPECT_FALSE(player.sees("雷云之巅"));
    const double listTop = player.find<PveGatesContainer>()->stageBounds().y;
    for (const auto& row : player.all<PveInfoItem>()) {
        // A row may end above the top of the list or begin below it but not lie across it; one
        // pixel is allowed for rounding.
        EXPECT_FALSE(row->stageBounds().y < listTop && row->stageBounds().bottom() > listTop + 1) << "a row is cut";
    }
    player.choose("赤焰火山");
    EXPECT_EQ(player.find<PveGatesContainer>()->targetPve()->id, 1003);

    // A refused chapter must not replace the rows on show, and it must be asked for again when it
    // is next chosen.
    player.peer().fault("listUserPveGates", "E:忙");
    player.choose("迷雾泽国");
    EXPECT_TRUE(player.sees("残碑路")) << "the list stays as it was";
    player.peer().unscript("listUserPveGates");
    for (const char* tab : {"荒冢石林", "迷雾泽国", "荒冢石林", "迷雾泽国"}) player.choose(tab);
    EXPECT_TRUE(player.sees("芦苇渡"));
    // The refused request is among the three. Both chapters were chosen twice in the loop, so a
    // chapter that has arrived is not asked for a second time.
    EXPECT_EQ(player.peer().calls("listUserPveGates").size(), 3U);

    // One row at a time is unfolded, and only its strip folds it.
    player.choose("芦苇渡");
    player.tap(player.find<PveDetailContainer>()->localToStage({60, 40}));
    EXPECT_TRUE(player.all<PveInfoItem>().front()->isSelected());
    player.choose("芦苇渡");
    EXPECT_FALSE(player.find<PveDetailContainer>());
}

TEST(Campaign, AnEmptyAnswerKeepsNoEmptyChapterAndOpensNoBox) {
    Campaigner player;
    player.peer().answer("listUserPveGates", nullptr);
    player.choose("迷雾泽国");
    // An empty entry would pass for a chapter already fetched, and its gates would never be asked
    // for again.
    EXPECT_FALSE(GameModel::ins().pveGates.contains(1002));
    player.peer().unscript("listUserPveGates");
    player.choosePicture("homeBtn");
    player.choosePicture("heroRoadBtnUp");
    player.settle();
    EXPECT_TRUE(player.sees("芦苇渡")) << "the chapter shown last is asked for again";

    // The box of the first chapter, whose gates are all beaten. An answer that cannot be read opens it as the server
    // holds it, here still closed.
    std::erase(GameModel::ins().opendBoxPveId, Number(1001));
    // The box is closed on both sides, in the client's model above and in the server's books here,
    // so that looking it up again finds it closed.
    player.server.edit(player.userId, [](Player& books) { std::erase(books.openedBoxes, 1001); });
    player.peer().answer("openBox", nullptr);
    send<OpenBoxCmd>(Number(1001));
    player.settle();
    EXPECT_FALSE(ArrayUtil::contains(GameModel::ins().opendBoxPveId, Number(1001)));
}

TEST(Campaign, ALockedChapterSaysSoAndStaysUnchosen) {
    Campaigner player;
    const auto tabs = player.all<TabListItemRenderer>();
    // Three chapters are open and the next one shows as a locked tab, the last of the four.
    ASSERT_EQ(tabs.size(), 4U);
    player.tap(*tabs.back());
    player.settle();
    EXPECT_TRUE(player.sees("该关卡尚未开启"));
    EXPECT_EQ(player.find<PveGatesContainer>()->targetPve()->id, 1003);
    // Index 2 is the third tab, so the choice stays on the open chapter together with the gates
    // below it.
    EXPECT_EQ(player.find<List<TabItem>>()->selectedIndex(), 2);
}

TEST(Campaign, PutsItsControlsWhereTheGuideLeadsTheFinger) {
    World world;
    world.server.addPlayerPastGuide();
    Driver player(world);
    player.goHome();
    // The step is set in the client's model after arriving home, so that the campaign opens as it
    // does in the middle of the guide.
    GameModel::ins().userBase()->guideStep = 4;
    Owner ears;
    std::vector<std::string_view> heard;
    for (const auto trigger :
         {GuideEvent::PARTNER_PANEL_SHOWN, GuideEvent::CONFIRM_EMBATTLE_SHOWN, GuideEvent::FIGHT_STARTED}) {
        // The trigger is captured by value, because the loop variable is gone when the event
        // comes.
        ears.listen(EventBus::ins(), trigger, [&heard, trigger] { heard.push_back(trigger.name); });
    }
    // The control has to cover the guide's opening but for less than 5 pixels each way: for an
    // opening of 142 by 63 the common part must be wider than 137 and higher than 58.
    const auto expectAt = [](const Node& control, const Rect& hole) {
        const Rect common = control.stageBounds().intersection(hole);
        EXPECT_GT(common.width, hole.width - 5);
        EXPECT_GT(common.height, hole.height - 5);
    };

    player.choosePicture("heroRoadBtnUp");
    player.settle();
    const auto buttons = player.all<GreenButton>();
    ASSERT_GE(buttons.size(), 2U);
    expectAt(*buttons[0], {470, 393, 142, 63});
    expectAt(*buttons[1], {471, 514, 142, 65});

    player.tap(*buttons[0]);
    player.settle();
    chooseFirstPartner(player);
    expectAt(*player.find<GreenButton>(), {236, 739, 167, 66});
    const auto frame = player.find<EmbattleFrame>();
    EXPECT_TRUE(frame->getPosItem(7).stageBounds().contains({248, 473}));
    EXPECT_TRUE(frame->getPosItem(1).stageBounds().contains({100, 235}));
    player.choose("开始战斗");
    // The guide waits for these events one after another, so their order counts as well as their
    // coming.
    EXPECT_THAT(heard, ElementsAre("ppsn", "cfebsn", "ftsted"));
}

TEST(Campaign, ALineUpArrangedBeforeAFightStaysSoThoughTheHeroesComeAgainUnchanged) {
    Campaigner player;
    player.pressFight();
    chooseFirstPartner(player);
    const auto frame = player.find<EmbattleFrame>();
    ASSERT_TRUE(frame);
    const auto first = frame->getPosItem(1).getTargetHero();
    const auto second = frame->getPosItem(2).getTargetHero();
    ASSERT_TRUE(first && second);
    // Dropping one hero on another swaps the two, so the hero from position 1 must now be at 2.
    player.drag(frame->getPosItem(1).stageBounds().centre(), frame->getPosItem(2).stageBounds().centre());
    ASSERT_EQ(frame->getPosItem(2).getTargetHero(), first);

    // As after a call in doubt, the client looks again at the heroes, which the server holds as they were.
    Resync::ins().ask(Holding::HEROES);
    player.settle();
    // The server knows nothing yet of the swap. Heroes that come again unchanged must not put the
    // frame back to the server's order.
    EXPECT_EQ(frame->getPosItem(1).getTargetHero(), second);
    EXPECT_EQ(frame->getPosItem(2).getTargetHero(), first);
}

TEST(Campaign, APayFightIsBookedOnceWithTheLineUpAsArranged) {
    // With 21 fights already counted today at the sixth gate, the next one costs 10.
    Campaigner player([](Player& books) { books.today->gateFights.set(10030006, 21); });
    // This has to be a copy, since user() gives the live record, which the fight changes.
    const UserBase before = player.user();
    player.pressFight();
    EXPECT_TRUE(player.sees("花费: 10"));
    player.choose("确定");
    chooseFirstPartner(player);
    // Agreeing to the price and choosing a partner takes no money yet.
    EXPECT_EQ(player.user().gameMoney, before.gameMoney);

    const auto frame = player.find<EmbattleFrame>();
    const auto second = frame->getPosItem(2).getTargetHero();
    // The partner from position 7 goes to 2, and the hero there goes to 7. The line about the vice
    // captain follows the hero who was moved.
    player.drag(frame->getPosItem(7).stageBounds().centre(), frame->getPosItem(2).stageBounds().centre());
    EXPECT_TRUE(player.sees(viceCaptainJutsuLine(second).text));
    player.peer().hold("fightPveGateV2");
    // The held answer keeps the first request open, so the second tap falls into a fight that is
    // already asked for.
    player.tap(320, 770);
    player.tap(320, 770);

    const auto calls = player.peer().calls("fightPveGateV2");
    ASSERT_EQ(calls.size(), 1U);
    const auto sent = calls[0].args[1].list<Embattle>();
    ASSERT_EQ(sent.size(), 8U);
    // The list counts from 0, so entry 1 is position 2. The partner is named there by the user's
    // id and has no hero id, while entry 6 holds the hero who was moved to position 7.
    EXPECT_EQ(sent[1]->userId, FightDataCenter::ins().currentPartner->userId);
    EXPECT_FALSE(isSet(sent[1]->userHeroId));
    EXPECT_EQ(sent[6]->userHeroId, second->id);
    // The arrangement belongs to this fight's request; the hero's own record keeps its position.
    EXPECT_EQ(second->position, 2);
    EXPECT_EQ(player.user().gameMoney, before.gameMoney) << "nothing is booked before the record";

    player.peer().release("fightPveGateV2");
    player.settle();
    EXPECT_EQ(player.user().gameMoney, before.gameMoney - 10);
    EXPECT_EQ(player.user().energy, player.books().energy);
    // The count goes from 21 to 22 when the record arrives, together with the price and the
    // energy.
    EXPECT_EQ(player.gate(1003, 5).todayCount, 22);
}

TEST(Campaign, AFightPaidForYesterdayIsFreeAfterTheServersMidnight) {
    Campaigner player([](Player& books) { books.today->gateFights.set(10030006, 21); });
    player.pressFight();
    ASSERT_TRUE(player.sees("花费: 10"));
    player.choose("取消");

    // The server starts the day's counts afresh; the client still holds yesterday's.
    player.skip(24h);
    player.settle();
    // The old count is still held at this point. Going by it, the client would ask for 10 again,
    // for a fight that the server gives free.
    ASSERT_EQ(player.gate(1003, 5).todayCount, 21);
    const int crystals = player.books().crystals;
    player.pressFight();
    EXPECT_FALSE(player.sees("花费:"));
    chooseFirstPartner(player);
    player.choose("开始战斗");
    player.settle();
    EXPECT_EQ(player.books().crystals, crystals);
    EXPECT_EQ(player.user().gameMoney, crystals);
    // The new day's count is 0 + 1, not 21 + 1, so the client takes over the server's fresh start
    // along with the fight.
    EXPECT_EQ(player.gate(1003, 5).todayCount, 1);
}

TEST(Campaign, AFightThatDidNotHappenTakesNothing) {
    Campaigner player([](Player& books) { books.today->gateFights.set(10030006, 21); });
    // Four ways for a fight to come to nothing. The last one has a result but no course of a
    // fight, and the client must treat it like an empty answer.
    const struct {
        const char* name;
        std::function<void(ScriptedPeer&)> script;
        const char* tip;
    } cases[] = {
        {"a fault", [](ScriptedPeer& peer) { peer.fault("fightPveGateV2", "E:关卡塌了:at 12"); }, "关卡塌了"},
        {"a failed request", [](ScriptedPeer& peer) { peer.fail("fightPveGateV2"); }, ""},
        {"no answer", [](ScriptedPeer& peer) { peer.answer("fightPveGateV2", nullptr); }, "战斗返回null"},
        {"a record of no fight",
         [](ScriptedPeer& peer) {
             peer.answer("fightPveGateV2", amf::Value::map({{"winside", 2}, {"star", 0}}));
         },
         "战斗返回null"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.script(player.peer());
        player.pressFight();
        EXPECT_TRUE(player.sees("花费: 10")) << "the price of the fight that the server has not counted";
        player.choose("确定");
        startFight(player);
        if (*each.tip != 0) EXPECT_TRUE(player.sees(each.tip));
        EXPECT_EQ(player.screen(), "sHome");
        const Player books = player.books();
        // The client is compared with the server's books, not with fixed numbers, so the check
        // holds whether or not the server got as far as counting.
        EXPECT_EQ(player.user().gameMoney, books.crystals);
        EXPECT_EQ(player.user().energy, books.energy);
        EXPECT_EQ(player.gate(1003, 5).todayCount, books.today->gateFights.count(10030006));
        // The failure led to the home screen, so the campaign has to be opened again for the next
        // case.
        player.choosePicture("heroRoadBtnUp");
    }
    player.peer().unscript("fightPveGateV2");
    player.pressFight();
    EXPECT_TRUE(player.sees("花费: 10"));
}

TEST(Campaign, LeadsToFreeEnergyOnceAndThenSellsThePill) {
    Campaigner player([](Player& books) {
        // Energy 4 is too little for a fight, and the unseen hint makes this the first time that
        // the player runs short.
        books.energy = 4;
        books.sawEnergyHint = false;
    });
    player.pressFight();
    player.choose("确定");
    EXPECT_TRUE(player.peer().calls("buyEnergyProp").empty()) << "the mask leaves only the hint's button";
    player.choose("领取精力");
    EXPECT_EQ(player.screen(), "sHome");
    EXPECT_TRUE(player.books().sawEnergyHint);
    player.wait(1.5s);

    player.choosePicture("heroRoadBtnUp");
    // An empty answer counts as a failed purchase: the player is told so and does not get on to
    // choosing a partner.
    player.peer().answer("buyEnergyProp", nullptr);
    player.pressFight();
    player.choose("确定");
    EXPECT_TRUE(player.sees("购买失败"));
    EXPECT_FALSE(player.find<ChoosePartnerPanel>());

    player.peer().unscript("buyEnergyProp");
    player.pressFight();
    player.choose("确定");
    // After a purchase that succeeds the fight goes on by itself to the choice of a partner,
    // without another press.
    EXPECT_TRUE(player.find<ChoosePartnerPanel>());
    EXPECT_GT(player.user().energy, 4);
    EXPECT_EQ(player.user().gameMoney, player.books().crystals);
}

TEST(Campaign, AFightWithoutARecordLeadsBackAndOpensNothing) {
    Campaigner player;
    const auto expectBackWith = [&player](const std::string& tip) {
        player.pressFight();
        startFight(player);
        EXPECT_TRUE(player.sees(tip)) << player.describe();
        EXPECT_EQ(player.screen(), "sHome") << "the battle is not in the history, so back leaves the campaign too";
        EXPECT_TRUE(player.seesPicture("homeBtn"));
        // The screen for the fight's result finds its row through this reference. It has to be
        // empty after a fight that never was, so that nothing is booked to the row.
        EXPECT_TRUE(FightDataCenter::ins().currentPveInfoItem.expired());
        // A negative value marks a gate that is still closed; a won fight sets it to 1.
        EXPECT_LT(player.gate(1003, 6).isOpen, 0);
        player.choosePicture("heroRoadBtnUp");
    };
    player.peer().fault("fightPveGateV2", "E:关卡塌了:at 12");
    expectBackWith("关卡塌了");
    player.peer().answer("fightPveGateV2", nullptr);
    expectBackWith("战斗返回null");
}

TEST(Campaign, AGateKeepsItsBestResult) {
    Campaigner player;
    // Two stars with a minus sign are a defeat: the record names side 2 as the winner, the gate
    // keeps 0 stars and the next one stays closed.
    player.fightsEndWith(-2);
    player.fightUnfoldedGate();
    EXPECT_EQ(player.gate(1003, 5).star, 0);
    EXPECT_LT(player.gate(1003, 6).isOpen, 0);

    player.fightsEndWith(2);
    player.fightUnfoldedGate();
    // The lost fight before does not count here: it is the first win that makes a first fight.
    EXPECT_TRUE(FightDataCenter::ins().isFirstFight);
    EXPECT_EQ(player.gate(1003, 6).isOpen, 1);

    // The win opened the next gate, so the sixth has to be unfolded again by name before it is
    // fought once more.
    player.choose("拱土坟");
    player.fightsEndWith(1);
    player.fightUnfoldedGate();
    EXPECT_FALSE(FightDataCenter::ins().isFirstFight);
    // The lost fight counts too, which makes three. The single star of the last one does not
    // replace the two from before.
    EXPECT_EQ(player.gate(1003, 5).todayCount, 3);
    EXPECT_EQ(player.gate(1003, 5).star, 2);
}

TEST(Campaign, AChapterFetchedAnewKeepsTheRecordsThatItsRowsShowSoThatAWinIsBookedInThem) {
    Campaigner player;
    // The chapter is fetched anew and kept while the rows go on showing what they showed.
    send<GetUserPveGatesListCmd>(1003, Callback<Number, const ChapterGates&>{});
    player.settle();
    const auto rows = player.all<PveInfoItem>();
    const auto row = std::ranges::find_if(rows, [](const auto& each) { return each->isSelected(); });
    ASSERT_NE(row, rows.end());
    ASSERT_EQ((*row)->gate()->pveGateId, player.gate(1003, 5).pveGateId);
    // The addresses are compared, since two records with equal contents would not do: a win booked
    // in one would not show in the other.
    EXPECT_EQ((*row)->gate().get(), &player.gate(1003, 5)) << "the row shows a record that the client no longer holds";
    ASSERT_LT(player.gate(1003, 6).isOpen, 1);

    player.fightsEndWith(2);
    player.fightUnfoldedGate();
    EXPECT_EQ(player.gate(1003, 5).star, 2);
    EXPECT_EQ(player.gate(1003, 6).isOpen, 1);
}

TEST(Campaign, AFightIsBookedWholeWhenItsRecordComesAndAReplayBooksNothing) {
    // Heroes of level 100 win for certain; heroes of level 1 without equipment lose. Both results
    // have to be booked in the same way.
    for (const int heroLevel : {100, 1}) {
        SCOPED_TRACE(heroLevel);
        Campaigner player([heroLevel](Player& books) {
            for (const auto& hero : books.heroes) hero->level = heroLevel;
            if (heroLevel == 1) books.equips.clear();
        });
        // Both helpers give the same five values in the same order, one from the client's live
        // user and one from a fresh copy of the server's books, so that a single comparison covers
        // them all.
        const auto wallet = [] {
            const UserBase& user = Campaigner::user();
            return std::tuple(user.energy, user.gameMoney, user.goldMoney, user.curExp, user.level);
        };
        const auto books = [&player] {
            const Player held = player.books();
            return std::tuple(held.energy, held.crystals, held.gold, held.exp, held.level);
        };
        player.pressFight();
        startFight(player);
        // The battle has not been played yet, so gains and costs must come from the record itself
        // and not from the end of the show.
        EXPECT_EQ(wallet(), books()) << "before the battle is played";
        // A lost fight cannot be skipped, and the result tests replay one.
        EXPECT_EQ(FightDataCenter::ins().gains.won, heroLevel == 100);
        if (heroLevel == 1) continue;
        const auto reachResult = [&player] {
            return player.waitUntil(
                [&player] {
                    // The button is looked for again at each check, because it need not be there
                    // when the battle begins.
                    if (player.seesPicture("skipFightBtn")) player.tapPicture("skipFightBtn");
                    return player.sees("重播");
                },
                600s);
        };
        ASSERT_TRUE(reachResult());
        player.choose("重播");
        ASSERT_TRUE(reachResult());
        player.choose("确定");
        if (player.sees("添加好友")) player.choose("取消");
        // The battle has now been shown twice. Booking on reaching the result would have counted
        // it a second time.
        EXPECT_EQ(wallet(), books());
    }
}

TEST(Campaign, ALaterBigBossOpensTheNextChapterAtOnce) {
    Campaigner player([](Player& books) {
        standBeforeTheBigBoss(books, 1003);
        // This result is not scripted, so the heroes need a level at which they really beat the
        // boss.
        for (const auto& hero : books.heroes) hero->level = 60;
    });
    player.fightUnfoldedGate();
    // The count goes up as soon as the boss is beaten, before the player has closed the mask that
    // announces the chapter.
    EXPECT_EQ(GameModel::ins().pveOpenCount, 4);
    ASSERT_TRUE(player.find<NewPveOpenMask>());
    player.tap(320, 480);
    player.settle();
    EXPECT_FALSE(player.find<NewPveOpenMask>());
    EXPECT_EQ(player.find<PveGatesContainer>()->targetPve()->id, 1004);
    EXPECT_TRUE(player.sees("雷云之巅"));
}

TEST(Campaign, TheLessonOfALockedBoxEndsWithATap) {
    Campaigner player([](Player& books) {
        books.stars.clear();
        books.openedBoxes.clear();
        standBeforeTheBigBoss(books, 1001);
        // This has to come after the call above, which gave the gate three stars; the later value
        // leaves the chapter one star short.
        books.stars.set(10010002, 2);
    });
    player.fightUnfoldedGate();
    player.settle();
    EXPECT_TRUE(player.sees("快来试试手气"));
    // The second chapter is not counted while the lesson about the box is on show.
    EXPECT_EQ(GameModel::ins().pveOpenCount, 1);

    player.tap(100, 100);
    player.settle();
    // The tap ends the lesson, and then the announcement of the new chapter follows, with the
    // count at 2. No box is asked for along the way.
    EXPECT_TRUE(player.find<NewPveOpenMask>());
    EXPECT_FALSE(player.find<MaskSprite>());
    EXPECT_EQ(GameModel::ins().pveOpenCount, 2);
    EXPECT_TRUE(player.peer().calls("openBox").empty());
}

} // namespace

} // namespace kordane
