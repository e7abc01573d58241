/*
 * Drives the trials screen in a client against a local server: locks and tabs, elite gates with
 * their sweep and reset, limit battles, hero copying and the mist shop. Most tests start from a
 * Trialist standing on one tab, bend single server answers through peer(), and move the clock with
 * skip and wait. They then compare visible texts, enabled buttons and the held user record with
 * the server's books. Faults are set before the step that makes the call and lifted with unscript,
 * so the order of lines decides which answer a step meets. The elite rules are also called
 * directly on gates built by hand.
 */
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "component/base/Buttons.h"
#include "component/base/VContainer.h"
#include "component/dialog/DialogPanel.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/Resync.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/bean/CleanOut.h"
#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/dic/Item.h"
#include "foundation/vos/dic/Pve.h"
#include "foundation/vos/dic/PveGate.h"
#include "foundation/vos/model/UserBase.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserPveGate.h"
#include "foundation/vos/model/UserSecretShop.h"
#include "module/fight/views/ChoosePartnerPanel.h"
#include "module/shadowroad/views/EnergyOffer.h"
#include "module/trials/model/EliteRules.h"
#include "module/trials/views/copy/ChooseCopyHeroPanel.h"
#include "module/trials/views/elite/ElitePveItem.h"
#include "module/trials/views/elite/SwapPanel.h"
#include "platform/amf/Packet.h"
#include "platform/core/Owner.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "support/client/Driver.h"
#include "support/client/FightSteps.h"

namespace kordane {

namespace {

using localserver::Player;

/// How many buttons with that label can be pressed.
long enabledCount(const Driver& player, const std::string& label) {
    // Zero comes out both when no such button is there and when it is there but disabled, so a
    // check for 0 does not tell the two apart.
    return std::ranges::count_if(player.all<Button>(),
                                 [&](const auto& each) { return each->label() == label && each->isEnabled(); });
}

/// The demo player on a tab of the trials, who has won the whole first elite chapter.
struct Trialist : DemoPlayer {
    // The base is built with the prepared books before any button is pressed, so scripts set on
    // the peer after construction miss the calls made while the tab first opens.
    explicit Trialist(const std::string& tab, const std::function<void(Player&)>& prepare = {}) : DemoPlayer(prepare) {
        choosePicture("trainBtn");
        choose(tab);
    }

    long enabled(const std::string& label) const { return enabledCount(*this, label); }

    // Counts the calls recorded so far, so tests compare it before and after a step or against a
    // known total.
    size_t callCount(const std::string& operation) { return peer().calls(operation).size(); }
    // Fetches the held record afresh on every call, so a check after a step does not read a record
    // kept from before it.
    static UserBase& user() { return *GameModel::ins().userBase(); }
};

TEST(Trials, LocksFollowThePlayersLevel) {
    // Level 7 is one short of the level 8 that the lock names.
    Trialist player("忍者拷贝", [](Player& books) { books.level = 7; });
    player.choosePicture("ctCopyHero");
    EXPECT_FALSE(player.find<ChooseCopyHeroPanel>());
    player.choose("限时战场");
    EXPECT_TRUE(player.sees("Lv8开启"));
    player.choose("战斗");
    EXPECT_FALSE(player.find<ChoosePartnerPanel>());

    player.choosePicture("homeBtn");
    // Changes the client's own record while the books stay at 7, so the lock must follow what the
    // client holds. It is done from the home screen, so that the trials are entered anew with the
    // new level.
    player.user().level = 8;
    player.choosePicture("trainBtn");
    EXPECT_FALSE(player.sees("Lv8开启"));
    player.choose("战斗");
    EXPECT_TRUE(player.find<ChoosePartnerPanel>());
}

TEST(Trials, FollowsTheHintToTheEliteTabAndGivesASixthKindNoTab) {
    DemoPlayer player;
    // Must be in place before the trials are opened, which asks for this list. The answer is read,
    // given one more kind and written back.
    player.peer().alter("listPracticePves", [](amf::Value& answer) {
        auto kinds = answer.list<Pve>();
        kinds.push_back(std::make_shared<Pve>(Pve{.type = PveTypeConst::PVE_TYPE_COPY_CONTRACT, .useLevel = 40}));
        answer = kinds;
    });
    // Makes the trials open on the elite tab, as the chapter name below confirms.
    GlobalVars::ins().trailIndex = 1;
    player.choosePicture("trainBtn");
    EXPECT_TRUE(player.sees("百鬼夜行"));
    // Six kinds came, but the contract kind gets no tab. Its level is still taken over, as the
    // next line checks.
    EXPECT_EQ(player.find<List<Ref<Pve>>>()->data().size(), 5U);
    EXPECT_EQ(PveTypeConst::ins().contractOpenLevel, 40);

    // Another tab has to be in front first, or the event would have nothing to change.
    player.choose("六道试炼");
    EventBus::ins().dispatch(GameEvent::SHOW_ELITE_FRAME);
    player.settle();
    EXPECT_TRUE(player.sees("百鬼夜行"));
}

TEST(Trials, WhatHasNotComeIsAskedForOnTheNextShowingAndNothingWaitsForItEnabled) {
    DemoPlayer player;
    // A plain DemoPlayer is used here because a Trialist would open the trials before the faults
    // are set.
    const auto enabled = [&player](const std::string& label) { return enabledCount(player, label); };
    // Leaves for another tab and comes back, since data that failed to come is asked for when a
    // tab is shown.
    const auto showAgain = [&player](const std::string& tab) {
        player.choose("六道试炼");
        player.choose(tab);
    };
    player.peer().fault("listPracticePves", "E:忙");
    player.peer().fault("listUserSecretShop", "E:忙");
    player.choosePicture("trainBtn");
    EXPECT_FALSE(player.sees("精英试炼"));
    // Lifts the fault on the tabs but not the one on the shop, so the shop is shown next without
    // its goods.
    player.peer().unscript("listPracticePves");
    player.choosePicture("homeBtn");
    player.choosePicture("trainBtn");
    ASSERT_TRUE(player.sees("精英试炼")) << "the tabs";

    // Without goods there is nothing to refresh, and a countdown of zeros would claim that their
    // time had run out.
    EXPECT_EQ(enabled("立即刷新"), 0);
    EXPECT_FALSE(player.sees("00:00:00"));
    player.peer().unscript("listUserSecretShop");
    showAgain("迷雾商店");
    EXPECT_EQ(enabled("购买"), 3);
    EXPECT_EQ(enabled("立即刷新"), 1);

    player.peer().fault("listPves", "E:忙");
    player.choose("精英试炼");
    EXPECT_TRUE(player.sees("当前副本"));
    player.peer().unscript("listPves");
    // The chapters now come but their gates do not, so the chapter name is expected without sweep
    // or reset.
    player.peer().fault("listUserPveGates", "E:忙");
    showAgain("精英试炼");
    EXPECT_TRUE(player.sees("百鬼夜行")) << "the first chapter";
    // Counts cannot be negative, so a sum of 0 means that neither button is enabled.
    EXPECT_EQ(enabled("扫荡") + enabled("重置"), 0);
    player.peer().unscript("listUserPveGates");
    showAgain("精英试炼");
    EXPECT_EQ(enabled("扫荡"), 1) << "the first chapter is won";

    // Set before the chapter turns, so the second chapter's gates fail to come while the first
    // chapter's are still held. Enabling a button now would act on the wrong gates.
    player.peer().fault("listUserPveGates", "E:忙");
    player.choose("下一个");
    EXPECT_EQ(enabled("扫荡") + enabled("重置"), 0) << "the gates shown are the first chapter's";
    player.peer().unscript("listUserPveGates");
    showAgain("精英试炼");
    const auto asked = player.peer().calls("listUserPveGates");
    // back() and front() on an empty list would be undefined, so the test stops here if nothing
    // was asked.
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked.back().args[0].toNumber(), asked.front().args[0].toNumber()) << "the second chapter's";
}

// Makes one gate per character, in order. Any character but '-' counts as open, and a capital O or
// W sets todayCount to 1 from the truth value.
RefList<UserPveGate> eliteGates(const std::string& states) {
    RefList<UserPveGate> gates;
    for (const char state : states) {
        UserPveGate& gate = *gates.emplace_back(std::make_shared<UserPveGate>());
        gate.isOpen = state != '-';
        gate.isWin = state == 'w' || state == 'W';
        gate.todayCount = state == 'O' || state == 'W';
        gate.pveGate = std::make_shared<PveGate>();
        // The list already includes the new gate, so names start at 1: "w-ww" gives gates 1 to 4.
        gate.pveGate->name = std::to_string(gates.size());
    }
    return gates;
}

TEST(EliteRules, OffersTheSweepOrElseTheReset) {
    // - locked, o open, w won; a capital has been fought today.
    const std::pair<const char*, EliteOptions> cases[] = {
        {"", {}}, {"--", {}}, {"wo-", {}}, {"Wo-", {.resettable = true}}, {"wwW", {.swapble = true}}};
    // A sweep needs every gate won: "wwW" offers it although one gate was fought today. "Wo-" has
    // an unwon gate and falls back to the reset, while "wo-" has nothing fought today and offers
    // neither. An empty list must offer nothing, although "all won" would be true of it.
    for (const auto& [states, options] : cases) EXPECT_EQ(eliteOptionsOf(eliteGates(states)), options) << states;
}

TEST(EliteRules, WordsTheSweepAndEscapesItsLoot) {
    Trialist player("精英试炼");
    // The locked gate 2 is left out, while the others keep their own names. The next line shows
    // the cut: nine gates name seven, followed by dots.
    EXPECT_EQ(sweepTargetsText(eliteGates("w-ww")), "你将要扫荡的对象:\n1  3  4  ");
    EXPECT_EQ(sweepTargetsText(eliteGates("wwwwwwwww")), "你将要扫荡的对象:\n1  2  3  4  5  6  7  ...");

    // A reference into the shared dictionary: the award carries just the item's id, so the markup
    // finds the new name there.
    Item& item = *DicManager::ins().getItem(1120001);
    item.name = "<b>&";
    item.star = 9;
    const auto award = std::make_shared<AwardItem>();
    award->itemId = item.id;
    award->displayCount = 2;
    const auto runs = parseMarkup(lootMarkup({award}), {});
    // One run with the name intact proves the escaping; an unescaped "<b>" would be read as markup
    // and vanish from the text.
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].text, "<b>&x2 ");
    EXPECT_EQ(runs[0].color, WHITE);
}

TEST(EliteTrials, ALostFightKeepsTheStarsAndUsesUpTheDay) {
    Trialist player("精英试炼");
    // Turns the record into a lost one on its way to the client, whatever the server fought. A
    // star of -2 would be visible at once if it were copied to the gate.
    player.peer().alter("fightPveGateV2", [](amf::Value& record) { record.set("star", -2).set("winside", 2); });
    // Taken before the fight and read after it, so the 3 below must stand in the record that was
    // held all along.
    const auto gate = player.all<ElitePveItem>().front()->gate();
    player.choose("提灯引路");
    startFight(player);
    finishFight(player);
    EXPECT_EQ(player.screen(), "sTrials");
    EXPECT_EQ(gate->star, 3);
    EXPECT_EQ(player.enabled("重置"), 1);
    // The same tile now leads to the reset question and no longer to the partner choice, because
    // the day's fight is used up.
    player.choose("提灯引路");
    EXPECT_TRUE(player.sees("确定重置该精英副本吗？"));
}

TEST(EliteTrials, AResetIsPricedAsTheServerCountsAfterItsMidnight) {
    Trialist player("精英试炼");
    const int crystals = player.books().crystals;
    std::vector<int> prices;
    for (const int day : {1, 2}) {
        SCOPED_TRACE(day);
        player.choose("提灯引路");
        startFight(player);
        finishFight(player);
        player.choose("提灯引路");
        ASSERT_TRUE(player.sees("确定重置该精英副本吗？")) << player.describe();
        player.choose("确定");
        // The difference to the starting crystals holds both prices from the second day on, so the
        // first is taken off: from 1000 to 980 gives 20, then from 1000 to 960 gives 40 - 20 = 20.
        prices.push_back(crystals - player.books().crystals - (prices.empty() ? 0 : prices.front()));
        // The client must have booked the same price as the server on both days.
        EXPECT_EQ(player.user().gameMoney, player.books().crystals);
        // A second reset the same day costs more; the next day it costs what the first did.
        player.skip(14h);
        player.settle();
    }
    EXPECT_EQ(prices[0], prices[1]);
    // Two prices of 0 would be equal as well.
    EXPECT_GT(prices[0], 0);
}

TEST(Trials, AFightThatDidNotHappenTakesNothing) {
    Trialist player("精英试炼");
    // Elite gates and limit battles fight through the same operation, so one fault serves both
    // turns of the loop.
    player.peer().fault("fightPveGateV2", "E:今日的挑战次数已用完");
    for (const char* tab : {"精英试炼", "限时战场"}) {
        SCOPED_TRACE(tab);
        player.choose(tab);
        // The conversion to std::string makes this compare the characters; two char pointers would
        // be compared by address.
        player.choose(tab == std::string("精英试炼") ? "提灯引路" : "战斗");
        startFight(player);
        EXPECT_TRUE(player.sees("今日的挑战次数已用完"));
        // The server booked no fight, so the client must not have taken the energy for one either.
        EXPECT_EQ(player.user().energy, player.books().energy);
        // Goes back to the trials, where the next turn and the checks after the loop choose their
        // tab.
        player.choosePicture("trainBtn");
    }

    // The elite gate is fought again, not reset.
    player.choose("精英试炼");
    EXPECT_EQ(player.enabled("重置"), 0);
    player.choose("提灯引路");
    EXPECT_FALSE(player.sees("确定重置该精英副本吗？"));
    EXPECT_TRUE(player.find<ChoosePartnerPanel>());
}

TEST(EliteTrials, ASweepIsBookedWholeOnItsAnswerAndItsRowsCannotBeLeftEarly) {
    Trialist player("精英试炼");
    const int gold = player.user().goldMoney;
    // Slips a user record with level 33 into the answer. It should bring the level-up picture, yet
    // not replace the held record, whose level stays 32.
    player.peer().alter("cleanoutPveAwards", [](amf::Value& answer) { answer.set("userBase", UserBase{.level = 33}); });
    player.choose("扫荡");
    player.choose("确定");
    // Compared right after the confirmation, before the rows have run: the booking does not wait
    // for the display.
    EXPECT_EQ(std::tuple(player.user().goldMoney, player.user().energy, player.user().curExp),
              std::tuple(player.books().gold, player.books().energy, player.books().exp));
    EXPECT_GE(player.user().goldMoney, gold + 600 + 800);
    // Pressed while the rows are still running; the panel must stay, as the checks after the wait
    // need it.
    player.choose("返回");
    player.wait(3.4s);
    EXPECT_EQ(player.enabled("返回"), 0);
    EXPECT_FALSE(player.seesPicture("levelUped"));
    // Brings the wait to 3.8 seconds in all. The picture is missing at 3.4 and there at 3.8, so it
    // comes with the end of the rows.
    player.wait(0.4s);
    EXPECT_TRUE(player.seesPicture("levelUped"));
    EXPECT_EQ(player.user().level, 32) << "the held record stays";
    player.choose("返回");
    EXPECT_FALSE(player.find<SwapPanel>());
}

TEST(EliteTrials, ASweepRowWithALongGateNameStillSaysThatItsFightIsOver) {
    Trialist player("精英试炼");
    player.peer().alter("cleanoutPveAwards", [](amf::Value& answer) {
        auto rows = answer["awards"].list<CleanOut>();
        // The name is made far too long for a row, so the closing words would be pushed out if the
        // line were not fitted.
        for (const auto& row : rows) row->pveGateName = "月影笼罩下的无尽迷雾回廊深处的古老石碑之前";
        answer.set("awards", rows);
    });
    player.choose("扫荡");
    player.choose("确定");
    player.wait(5s);
    const auto panel = player.find<SwapPanel>();
    ASSERT_TRUE(panel);
    // Takes the bounds of the panel's VContainer child; if there were several, the last would
    // count.
    Rect list;
    for (const auto& child : panel->children()) {
        if (std::dynamic_pointer_cast<VContainer>(child)) list = child->stageBounds();
    }
    size_t rows = 0;
    for (const auto& field : player.all<TextField>()) {
        if (!field->text().ends_with("挑战结束")) continue;
        ++rows;
        // The text bounds are in the field's own coordinates and must be mapped to the stage
        // before they can be compared with the list's. Half a pixel is left for rounding.
        const Rect text = field->matrixToStage().apply(field->textBounds());
        EXPECT_LE(text.right(), list.right() + 0.5) << field->text();
    }
    // Without a matching row the loop would check nothing and still pass.
    EXPECT_GT(rows, 0U);
}

TEST(EliteTrials, NothingIsSweptWithoutTheChaptersGatesOrTheMeans) {
    Trialist player("精英试炼", [](Player& books) { books.energy = books.crystals = 0; });
    player.choose("扫荡");
    EXPECT_FALSE(player.sees("精力不足"));
    // Short of energy, the player is offered a pill; with no crystals for its price, the text
    // about that price appears in place of the plain lack of energy.
    EXPECT_TRUE(player.sees(GUtil::text("goRecg", EnergyOffer::pillPrice())));
    // The dialog has to go, since the last check expects to find none.
    player.closePopUps();

    player.peer().fault("listUserPveGates", "E:忙");
    player.choose("下一个");
    // The chapter has turned but its gates did not come. A dialog now would offer to sweep the
    // gates of the chapter before.
    player.choose("扫荡");
    EXPECT_TRUE(player.sees("妖王再临"));
    EXPECT_FALSE(player.find<DialogPanel>());
}

TEST(LimitBattles, ShowsTheRunningOnesElseTheNextElseNone) {
    Trialist player("限时战场");
    EXPECT_TRUE(player.sees("本场战场时间:00:00-12:00"));
    const int energy = player.user().energy;
    // Cuts later answers down to the first battle; the tab was already shown with the full list.
    // The index is written size_t{0} because a bare 0 also converts to a null char pointer, which
    // a lookup by name could take.
    player.peer().alter("listTimeUserPveGates", [](amf::Value& answer) {
        answer.set("userPveGate", amf::Value::array({answer["userPveGate"][size_t{0}]}));
    });
    player.choose("战斗");
    startFight(player);
    EXPECT_EQ(player.peer().calls("fightPveGateV2").at(0).args[0].toInt(), 90040003);
    // The fight costs 12 energy, measured against the amount read before it.
    EXPECT_EQ(player.user().energy, energy - 12);
    finishFight(player);
    // One button is left because the shortened answer has been fetched, so the tab did not keep
    // its old list.
    EXPECT_EQ(player.enabled("战斗"), 1) << "coming back asks again";

    const auto showAgain = [&player] {
        player.choose("六道试炼");
        player.choose("限时战场");
    };
    // With no running battle but the rest of the answer intact, the next one's hours are shown and
    // the fight button is not enabled.
    player.peer().alter("listTimeUserPveGates", [](amf::Value& answer) { answer.set("userPveGate", nullptr); });
    showAgain();
    EXPECT_TRUE(player.sees("下场战场时间:12:00-18:00"));
    EXPECT_EQ(player.enabled("战斗"), 0);

    // An answer without any entries is read as the end of the battles, and the text about chances
    // goes too.
    player.peer().answer("listTimeUserPveGates", amf::Value::map());
    showAgain();
    EXPECT_TRUE(player.sees("限时战场已结束"));
    EXPECT_FALSE(player.sees("几率"));
}

TEST(HeroCopy, OffersGoodHeroesAndKeepsTheChoiceUntilTheTabIsLeft) {
    Trialist player("忍者拷贝");
    player.choosePicture("ctCopyHero");
    // A copy of the list, so the comparison below still works after the panel has closed. Heroes
    // run from 6 stars at the front to 3 at the back.
    const auto offered = player.find<List<Ref<UserHero>>>()->data();
    EXPECT_EQ(offered.front()->star, 6);
    EXPECT_EQ(offered.back()->star, 3);
    // Picks a hero by stage position; the id in the call below proves that it was the first one
    // offered.
    player.tap(400, 226);
    player.settle();
    EXPECT_TRUE(player.sees("花费  声望:800   金币:50000"));

    player.choose("拷贝忍者");
    player.closePopUps();
    EXPECT_EQ(player.peer().calls("copyHero").at(0).args[0].toNumber(), offered.front()->id);
    EXPECT_TRUE(player.sees("x1200"));
    // The price is unknown again after the copy, yet the button stays enabled because the chosen
    // hero is kept.
    EXPECT_TRUE(player.sees("花费  声望:?   金币:?"));
    EXPECT_EQ(player.enabled("拷贝忍者"), 1);

    player.choose("六道试炼");
    player.choose("忍者拷贝");
    // Leaving the tab dropped the choice, so there is nothing left to copy.
    EXPECT_EQ(player.enabled("拷贝忍者"), 0);
}

TEST(MistShop, SellsEachGoodOnceAndChargesOnlyForARefreshAskedFor) {
    Trialist player("迷雾商店");
    player.choose("购买");
    player.closePopUps();
    // One of three goods is bought and cannot be bought again; the refresh below brings the count
    // back to 3.
    EXPECT_EQ(player.enabled("购买"), 2);
    player.choose("立即刷新");
    player.choose("确定");
    EXPECT_EQ(player.enabled("购买"), 3);
    EXPECT_FALSE(player.seesLoading());
    // Read after the paid refresh, so the last check measures the free one alone.
    const int crystals = player.books().crystals;
    EXPECT_EQ(player.user().gameMoney, crystals);

    player.choose("六道试炼");
    player.skip(5h);
    player.wait(2s);
    // The goods ran out while another tab was in front, and the count stays at the one paid
    // refresh: a hidden shop does not renew itself.
    EXPECT_EQ(player.callCount("refreshUserSecretShop"), 1U);
    player.choose("迷雾商店");
    player.wait(1s);
    EXPECT_EQ(player.callCount("refreshUserSecretShop"), 2U);
    player.wait(2s);
    // New goods last about four hours, which is why skips of 5 hours outlast them.
    EXPECT_TRUE(player.sees("商品刷新倒计时:3:59"));
    EXPECT_EQ(player.user().gameMoney, crystals);
}

TEST(MistShop, GoodsThatArriveExpiredWaitForTheNextShowing) {
    Trialist player("迷雾商店");
    player.peer().alter("refreshUserSecretShop", [](amf::Value& answer) {
        // Changes the goods through the references that the list hands out, so nothing is set back
        // into the answer.
        for (const auto& good : answer["userSecretShops"].list<UserSecretShop>()) good->expiredAt = 0;
    });
    player.skip(5h);
    player.wait(5s);
    // The goods that came are expired already; asking again at once would repeat without end, so
    // five seconds must show a single call.
    EXPECT_EQ(player.callCount("refreshUserSecretShop"), 1U);
    player.choose("六道试炼");
    player.choose("迷雾商店");
    player.wait(5s);
    EXPECT_EQ(player.callCount("refreshUserSecretShop"), 2U);
}

TEST(MistShop, AFreeRefreshThatFailsIsTriedAgainOnTheNextShowing) {
    Trialist player("迷雾商店");
    player.peer().fault("refreshUserSecretShop", "E:忙");
    player.skip(5h);
    player.wait(5s);
    // A failure is not retried while the tab stays open: one call in five seconds, and the second
    // when the tab is shown again.
    EXPECT_EQ(player.callCount("refreshUserSecretShop"), 1U);
    player.peer().unscript("refreshUserSecretShop");
    player.choose("六道试炼");
    player.choose("迷雾商店");
    player.wait(2s);
    EXPECT_EQ(player.callCount("refreshUserSecretShop"), 2U);
    EXPECT_TRUE(player.sees("商品刷新倒计时:3:59"));
}

TEST(MistShop, GoodsWhoseTimeIsUpAreReplacedFreeByTheRefreshButtonToo) {
    // The free refresh fails; the goods on show have expired, and the server replaces them for nothing. The price is
    // asked, since only the server's clock decides, and nothing is booked that the server did not charge.
    for (const bool confirmedLate : {false, true}) {
        SCOPED_TRACE(confirmedLate ? "the time runs out while the price is shown" : "the time has run out");
        Trialist player("迷雾商店");
        if (confirmedLate) {
            // In this turn the price is on screen before the clock is moved, so the confirmation
            // comes from a time when the goods were still good.
            player.choose("立即刷新");
            ASSERT_TRUE(player.sees("是否继续刷新"));
        }
        // Has to be set before the skip: the free refresh that follows must fail, or fresh goods
        // would replace the expired ones.
        player.peer().fault("refreshUserSecretShop", "E:忙");
        player.skip(5h);
        player.wait(2s);
        player.peer().unscript("refreshUserSecretShop");
        // Read before the confirmation, so a charge for the refresh would show in both checks
        // below.
        const int crystals = player.books().crystals;
        if (!confirmedLate) player.choose("立即刷新");
        ASSERT_TRUE(player.sees("是否继续刷新"));
        player.choose("确定");
        player.settle();
        EXPECT_EQ(player.books().crystals, crystals);
        EXPECT_EQ(player.user().gameMoney, crystals);
        EXPECT_TRUE(player.sees("商品刷新倒计时:3:59"));
    }
}

TEST(MistShop, ARefreshIsBookedAsTheServerPricedItByItsOwnClock) {
    // The player confirms the price just before the goods' end, and the call reaches the server after it.
    Trialist player("迷雾商店");
    player.choose("立即刷新");
    ASSERT_TRUE(player.sees("是否继续刷新"));
    // Ends the goods in the server's books while the client still believes in the old time, so the
    // two sides disagree about whether the refresh is free.
    player.server.edit(player.userId, [&](Player& books) { books.mistExpiresAt = player.server.nowMs(); });
    const int crystals = player.books().crystals;
    player.choose("确定");
    player.wait(3s);
    EXPECT_EQ(player.books().crystals, crystals) << "the server charged nothing";
    EXPECT_EQ(player.user().gameMoney, crystals);
}

TEST(MistShop, AnEmptyPurseIsShownWhereToFillIt) {
    Trialist player("迷雾商店", [](Player& books) { books.gold = books.crystals = 0; });
    player.choose("立即刷新");
    player.choose("确定");
    EXPECT_TRUE(player.sees("您的水晶不足,刷新失败"));
    player.closePopUps();
    player.choose("购买");
    EXPECT_TRUE(player.sees("您的水晶不足,购买失败"));
    player.closePopUps();

    // -1 is kept if no event arrives. It is declared before the listener that writes to it, so it
    // is destroyed after it.
    int shopTab = -1;
    Owner ears;
    ears.listen(EventBus::ins(), GameEvent::SHOW_SHOP_TAB, [&shopTab](int tab) { shopTab = tab; });
    player.tap(*player.all<YellowButton>().front());
    player.settle();
    // The purchase that failed has not marked any of the goods as sold.
    EXPECT_EQ(player.enabled("购买"), 3);
    player.choose("去购买");
    EXPECT_EQ(player.screen(), "sShop");
    EXPECT_EQ(shopTab, 2);
}

TEST(MistShop, AnEmptyAnswerSaysThatTheRefreshOrThePurchaseFailedAndStillAsksForWhatItTouches) {
    const struct {
        const char* operation;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*act)(Trialist&);
        const char* tip;
    } cases[] = {
        {"refreshUserSecretShop",
         [](Trialist& player) {
             player.choose("立即刷新");
             player.choose("确定");
         },
         "神秘商店刷新失败"},
        {"buyUserSecretShop", [](Trialist& player) { player.choose("购买"); }, "购买失败"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.operation);
        Trialist player("迷雾商店");
        // The call gets through but its answer is empty, unlike a fault. The client should name
        // the failed action and not blame the network.
        player.peer().answer(each.operation, nullptr);
        // Opening the tab may have listed the goods already, so the check needs the count from
        // before the action.
        const size_t listed = player.callCount("listUserSecretShop");
        each.act(player);
        EXPECT_TRUE(player.sees(each.tip)) << player.describe();
        EXPECT_FALSE(player.sees("网络不给力"));
        // The listing is asked for again by Resync, so the calls are counted after it has settled.
        player.waitUntil([] { return !Resync::ins().settling(); });
        EXPECT_GT(player.callCount("listUserSecretShop"), listed);
        EXPECT_EQ(player.enabled("购买"), 3);
    }
}

} // namespace

} // namespace kordane
