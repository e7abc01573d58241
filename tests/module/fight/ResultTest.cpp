/*
 * Plays staged fight records through a Battlefield client and checks what the result panel shows,
 * what is booked into the player's model and which screen follows. A test builds its Battlefield
 * first, adjusts the shared singletons GameModel, GlobalVars and FightDataCenter where it needs
 * to, and then hands over a record with show or play. From the result panel the buttons replay the
 * fight or leave it. Balances are compared with a copy taken before the fight, so a second booking
 * would show as a wrong sum. The partner tests cover the choice of a helper before the fight and
 * the friend offer after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/consts/ItemConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "module/fight/views/AddPartnerPanel.h"
#include "module/fight/views/ChoosePartnerPanel.h"
#include "module/fight/views/WinPanel.h"
#include "support/client/Battlefield.h"

namespace kordane {

namespace {

// Returns a reference into the live model, so a test that needs the old values has to copy them
// before the fight, as "const UserBase before = me()" does.
const UserBase& me() {
    return *GameModel::ins().userBase();
}

// Fills the list with twenty references to one and the same action, so changing it through one
// entry would change them all.
RefList<Action> longFight() {
    return RefList<Action>(20, staged::action(1, 0));
}

TEST(FightResult, AWinIsBookedWhenItsRecordComesAndNeverAgain) {
    Battlefield player;
    const UserBase before = me();
    UserBase raised = before;
    raised.level += 1;
    raised.maxEnergy += 2;
    // The line pairs the old and the new maximum: with 50 before, it ends in "50-52".
    const std::string energyLine =
        "精力上限:" + std::to_string(before.maxEnergy) + "-" + std::to_string(raised.maxEnergy);
    FightDataCenter::ins().currentPveGate =
        std::make_shared<UserPveGate>(UserPveGate{.pveGate = std::make_shared<PveGate>(PveGate{.goldMoney = 300})});

    int awardNews = 0;
    Owner ears;
    ears.listen(EventBus::ins(), GameEvent::SHOW_SYS_AWD_AT, [&awardNews] { ++awardNews; });
    // The record's 7 gold differs from the gate's 300 on purpose of the check below: on a win the
    // gate's gold is booked and the record's is not. A loss books the record's own sum, as the
    // next test shows.
    player.show(
        staged::record({staged::action(1, 0, {{.key = 9, .leftHp = 1}})})
            .set("goldMoney", 7)
            .set("userBase", raised)
            .set("awards", std::vector<AwardItem>{{.groupId = ItemConst::ITEM_MONEY_GAME, .displayCount = 25}}));
    // The two waits bound the entrance of card 1 from both sides: it is still absent 1.85 s after
    // the record is shown and present 0.1 s later.
    player.wait(1.85s);
    EXPECT_FALSE(player.card(1) || player.seesLoading());
    player.wait(0.1s);
    EXPECT_TRUE(player.card(1));

    // A skip in the pause before the result must not bring a second one.
    player.waitUntil([&] { return player.sees("回合:1/20"); });
    player.wait(0.6s);
    player.choosePicture("skipFightBtn");
    ASSERT_TRUE(player.find<WinPanel>());
    EXPECT_TRUE(player.sees(energyLine) && player.seesPicture("win3"));
    EXPECT_EQ(std::tuple(me().level, me().goldMoney, me().gameMoney),
              std::tuple(raised.level, before.goldMoney + 300, before.gameMoney + 25));

    EXPECT_EQ(awardNews, 1);
    // Taking the sounds here keeps the first result's "bubble" out of the check after the replay.
    EXPECT_THAT(player.takeSounds(), testing::Contains("bubble"));

    // The replay's result keeps the box's lines, and tells the home of new awards no second time.
    player.choose("重播");
    // The recorded blow left card 9 with 1 life, so full life here shows that the replay starts
    // from fresh cards.
    EXPECT_EQ(player.card(9)->roleData.life, staged::FULL_LIFE);
    ASSERT_TRUE(player.reachResult());
    EXPECT_TRUE(player.sees(energyLine));
    EXPECT_EQ(awardNews, 1);
    EXPECT_THAT(player.takeSounds(), testing::Not(testing::Contains("bubble")));
    player.choose("确定");
    // Compared with the copy from before the first showing, so a replay that booked again would
    // give 600 gold and 50 game money instead of 300 and 25.
    EXPECT_EQ(std::tuple(me().goldMoney, me().gameMoney), std::tuple(before.goldMoney + 300, before.gameMoney + 25));
    EXPECT_EQ(player.screen(), ScreenConst::SCREEN_HOME);
    EXPECT_TRUE(player.seesPicture("homeBtn"));
}

TEST(FightResult, ALossIsBookedOnceAndTellsItsCause) {
    Battlefield player([](localserver::Player& books) { books.energy = 10; });
    const UserBase before = me();
    // A winside of 2 is a loss, and star picks its cause: -3 gives "lose3" with the line about the
    // round limit, while 0 further down gives "lose1" without it.
    player.show(staged::record().set("winside", 2).set("star", -3).set("goldMoney", 40).set("back_energy", 5));
    ASSERT_TRUE(player.reachResult());
    EXPECT_TRUE(player.seesPicture("lose3") && player.sees("20回合到,败！") && player.sees("精力返还:           5"));
    player.choose("重播");
    ASSERT_TRUE(player.reachResult());
    player.choose("确定");
    EXPECT_EQ(std::tuple(me().goldMoney, me().energy), std::tuple(before.goldMoney + 40, before.energy + 5));

    // The captain's fall counts also when it was skipped.
    RefList<Action> actions = longFight();
    // The blow on card 8 comes last, behind twenty other actions, so the skip has to reach an
    // outcome that has not been played yet.
    actions.push_back(staged::action(9, 0, {{.key = 8}}));
    player.play(staged::record(actions).set("winside", 2).set("star", 0));
    player.choosePicture("skipFightBtn");
    EXPECT_TRUE(player.seesPicture("lose1"));
    EXPECT_FALSE(player.sees("20回合到") || player.sees("精力返还"));
    player.choose("升级忍者");
    EXPECT_EQ(player.screen(), ScreenConst::SCREEN_HERO_TEAM);
}

// The cases run in one session and keep their effects. If energy starts at 10, the gate's refund
// leaves 15, and both the gate that would take 5 and the arena must leave it at 15.
TEST(FightResult, OnlyAGateFightGivesEnergyBackAndNeverTakesAny) {
    Battlefield player([](localserver::Player& books) { books.energy = 10; });
    const struct {
        const char* name;
        bool arena;
        int backEnergy;
        int refunded;
    } cases[] = {{"a gate", false, 5, 5}, {"a gate taking", false, -5, 0}, {"the arena", true, 5, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        GlobalVars::ins().isPvP = each.arena;
        // Read anew for each case, because an earlier refund stays in the balance.
        const int energy = me().energy;
        player.show(staged::record().set("winside", 2).set("star", 0).set("back_energy", each.backEnergy));
        ASSERT_TRUE(player.reachResult());
        EXPECT_EQ(player.sees("精力返还"), each.refunded > 0);
        EXPECT_EQ(player.seesPicture("energyIcon"), each.refunded > 0);
        player.choose("确定");
        EXPECT_EQ(me().energy, energy + each.refunded);
    }
}

// The two refusals differ: below level five the button is there but answers with a message, while
// in a first fight the button is not shown at all.
TEST(FightResult, SkippingNeedsLevelFiveAndAGateWonBefore) {
    Battlefield player;
    GameModel::ins().userBase()->level = 4;
    player.play(staged::record(longFight()));
    player.choosePicture("skipFightBtn");
    EXPECT_TRUE(player.sees("5级后可使用跳过战斗功能"));
    EXPECT_FALSE(player.find<WinPanel>());

    FightDataCenter::ins().isFirstFight = true;
    player.play(staged::record(longFight()));
    EXPECT_FALSE(player.seesPicture("skipFightBtn"));
}

TEST(FightResult, TheGuideFindsTheControlsAtTheirPlaces) {
    Battlefield player;
    GameModel::ins().userBase()->guideStep = 4;
    Owner guide;
    std::vector<std::string_view> heard;
    // Names are stored as the events arrive, so the closing ElementsAre checks their order and
    // that none came twice.
    for (const auto trigger :
         {GuideEvent::PARTNERL_CHOOSEN, GuideEvent::SHOW_FIGHT_RESULT_PANEL, GuideEvent::WIN_PANEL_CLOSED})
        guide.listen(EventBus::ins(), trigger, [&heard, trigger] { heard.push_back(trigger.name); });
    // The control may be larger than the hole but must cover more than 95% of it. For a hole of
    // 166 by 64 that is over 10092.8 of 10624 square units: a control of equal size shifted
    // sideways by 5 still passes with 10304, one shifted by 9 fails with 10048.
    const auto expectAt = [](const Node& control, const Rect& hole) {
        const Rect shared = control.stageBounds().intersection(hole);
        EXPECT_GT(shared.width * shared.height, 0.95 * hole.width * hole.height);
    };

    make<ChoosePartnerPanel>(guide.owned([&] { player.show(staged::record()); }))->open(40);
    player.settle();
    expectAt(*player.all<PartnerListItemRenderer>().front(), {25, 153, 589, 146});
    expectAt(*player.find<GreenButton>(), {251, 785, 166, 64});
    // Both taps are plain stage points inside the two holes checked above, so they work only if
    // the controls really lie there.
    player.tap(320, 226);
    player.tap(330, 815);
    ASSERT_TRUE(player.reachResult());
    expectAt(*player.find<YellowButton>(), {370, 816, 139, 62});
    player.choose("确定");
    EXPECT_THAT(heard, testing::ElementsAre("ptncs", "sfrp", "winPanelClosed"));
    EXPECT_FALSE(player.find<AddPartnerPanel>());
}

TEST(Partner, TheLastOneTickedComesAlongAndIsUsedUp) {
    Battlefield player;
    Owner opener;
    Ref<UserDTO> chosen;
    make<ChoosePartnerPanel>(opener.owned([&](Ref<UserDTO> partner) { chosen = std::move(partner); }))->open(40);
    player.settle();
    player.choose("选择卡牌");
    EXPECT_FALSE(chosen);

    const auto rows = player.all<PartnerListItemRenderer>();
    // Held by reference because the later checks are about this very record: it must be the one
    // handed to the callback and the one marked as used.
    const auto second = rows.at(1)->data();
    player.tap(*rows[0]);
    player.tap(*rows[0]);
    player.choose("选择卡牌");
    ASSERT_FALSE(chosen) << "the tick was cleared again";

    // The same rows can be tapped again because confirming without a tick chose nobody and left
    // the panel open.
    player.tap(*rows[0]);
    player.tap(*rows[1]);
    // Ticking the second row takes the tick off the first, so a single one is left.
    EXPECT_EQ(std::ranges::count(player.pictures(), "check-selected-up-icon"), 1);
    player.choose("选择卡牌");
    EXPECT_EQ(chosen, second);

    player.show(staged::record());
    EXPECT_TRUE(second->isUsedToday);
    EXPECT_THAT(GameModel::ins().partnerToUseAry(), testing::Not(testing::Contains(second)));
}

TEST(Partner, AStrangerIsOfferedAsAFriendOnceAfterAWin) {
    Battlefield player;
    Owner campaign;
    int announced = 0;
    // Set once for all the cases: the news is expected in each of them, after a loss as well.
    GlobalVars::ins().newPveOpen = true;
    campaign.listen(EventBus::ins(), GameEvent::SHOW_NEW_PVE_OPEN, [&] { ++announced; });
    const auto friends = static_cast<int>(GameModel::ins().friendList().size());
    // The order of the cases matters, since requestsSoFar counts over the whole run. The repeated
    // 1050 is not offered again although its record is a new object, so the earlier offer is
    // remembered by more than the object. The last case takes 1051, so that the full friend list
    // is the thing under test: the offer still appears, but confirming it sends no request and the
    // count stays at 1.
    const struct {
        const char* name;
        int userId;
        int relationship;
        int winside;
        int friendLimit;
        bool offered;
        size_t requestsSoFar;
    } cases[] = {
        {"a loss", 1050, 5, 2, friends + 1, false, 0},    {"a friend", 1050, 1, 1, friends + 1, false, 0},
        {"a stranger", 1050, 5, 1, friends + 1, true, 1}, {"the same again", 1050, 5, 1, friends + 1, false, 1},
        {"no room", 1051, 5, 1, friends, true, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        announced = 0;
        GameModel::ins().userBase()->maxFriendCount = each.friendLimit;
        FightDataCenter::ins().currentPartner =
            std::make_shared<UserDTO>(UserDTO{.userId = each.userId, .relationshipType = each.relationship});
        player.show(staged::record().set("winside", each.winside));
        ASSERT_TRUE(player.reachResult());
        player.choose("确定");
        ASSERT_EQ(player.find<AddPartnerPanel>() != nullptr, each.offered);
        // While the offer is open the news of the new campaign waits; it follows once the offer is
        // answered. Without an offer it comes as soon as the result is closed.
        EXPECT_EQ(announced, each.offered ? 0 : 1);
        if (each.offered) player.choose("确定");
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(player.peer().calls("friendRequest").size(), each.requestsSoFar);
    }
    EXPECT_TRUE(player.sees("你的好友已经达到上限 " + std::to_string(friends)));
}

} // namespace

} // namespace kordane
