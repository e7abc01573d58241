/*
 * Plays the shop's tabs (hero draws, card packs and props) through the client against a local
 * server, and checks that the client's purse and heroes end up as the server booked them. A
 * purchase goes from a tap to a server operation, whose answer updates the player's record and
 * opens a popup. The tests bend that path at the answer: altered, refused, held back or lost. What
 * the client holds is read from GameModel and what the server holds from the player's books, so
 * the two can be compared. Two further tests check prices and money texts without a client.
 */
#include <functional>

#include <gmock/gmock.h>

#include "component/award/AwardListItemRenderer.h"
#include "component/base/Navigation.h"
#include "component/dialog/InfoTips.h"
#include "component/hint/GuideMaskManager.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/FaultInfo.h"
#include "module/shop/controller/BuyEnergyPropsCmd.h"
#include "module/shop/views/GotCardsPanel.h"
#include "module/shop/views/OfferListItemRenderers.h"
#include "module/shop/views/ShopScreen.h"
#include "module/shop/views/draw/BuyHeroCardMovie.h"
#include "module/shop/views/draw/GotHeroPanel.h"
#include "module/shop/views/recharge/RechargePanel.h"
#include "support/client/Driver.h"
#include "support/client/Holdings.h"
#include "support/client/LoseAnswer.h"

namespace kordane {
namespace {

using amf::Value;
using testing::Contains;

// Reads the client's current record at each call. Tests save single amounts from it beforehand to
// compare with later.
const UserBase& purse() {
    return *GameModel::ins().userBase();
}

void enterShop(Driver& player) {
    player.choosePicture("shopBtn");
}

// Slots count from 0. Only three steps are run, so the draw is still under way on return; follow
// with watchDraw or settle before checking its outcome.
void tapDraw(Driver& player, size_t slot) {
    player.tap(player.all<HeroShopItem>().at(slot)->localToStage({87, 360}));
    player.step(3);
}

// Waits for the result panel before settling, because a clip plays first. The ASSERT leaves only
// this function, so the calling test goes on after a failure here.
void watchDraw(Driver& player) {
    ASSERT_TRUE(player.waitUntil([&] { return player.find<GotHeroPanel>() != nullptr; }));
    player.settle();
}

TEST(Shop, AFreeDrawPlaysItsClipAndTheNextCostsThePriceThatWasShown) {
    DemoPlayer player;
    enterShop(player);
    // Fixes the slot's place, since the taps below use plain stage coordinates: (315, 660) lies
    // within x 233 to 407 and y 307 to 716.
    EXPECT_EQ(player.all<HeroShopItem>().at(1)->stageBounds(), (Rect{233, 307, 174, 409}));
    const int crystals = purse().gameMoney;
    const size_t heroes = GameModel::ins().getAllHeros().size();

    player.tap(315, 660);
    player.settle();
    EXPECT_EQ(Device::ins().frameRate, Clip::FRAME_RATE);
    // A second tap and the back key during the clip must do nothing: the screen stays the shop and
    // one draw is sent.
    player.tap(315, 660);
    player.backKey();
    watchDraw(player);
    EXPECT_EQ(player.screen(), "sShop");
    EXPECT_EQ(Device::ins().frameRate, Device::FULL_FRAME_RATE);
    ASSERT_EQ(player.peer().calls("selectedHerosAwardItem").size(), 1u);
    EXPECT_EQ(player.peer().calls("selectedHerosAwardItem")[0].args.at(0).toInt(), 1);
    EXPECT_EQ(GameModel::ins().getAllHeros().size(), heroes + 1);
    EXPECT_EQ(purse().gameMoney, crystals);
    EXPECT_TRUE(player.sees("主动忍术"));
    player.choose("确定");
    EXPECT_TRUE(player.sees("后免费"));

    // The answer to this draw raises the price to 9000, which may only count for the next one.
    // This draw still costs the 100 that was shown when it was tapped.
    player.peer().alter("selectedHerosAwardItem",
                        [](Value& answer) { answer["userPveGate"].record<UserPveGate>()->pveGate->gameMoney = 9000; });
    tapDraw(player, 1);
    watchDraw(player);
    player.choose("确定");
    EXPECT_EQ(purse().gameMoney, crystals - 100);

    tapDraw(player, 1);
    player.settle();
    EXPECT_TRUE(player.sees("水晶不足9000个"));
    player.choose("确定");
    EXPECT_TRUE(player.find<RechargePanel>());
    // Still two calls: a draw the player cannot pay for is refused by the client, without asking
    // the server.
    EXPECT_EQ(player.peer().calls("selectedHerosAwardItem").size(), 2u);
}

TEST(Shop, ACountdownTurnsFreeButADrawAlreadyOutStaysPaid) {
    DemoPlayer player;
    player.peer().alter("listSelectedHerosMapV2", [&](Value& answer) {
        for (const auto& slot : answer["userPveGates"].list<UserPveGate>()) {
            slot->canFreeCount = slot->id == 1 ? 3 : 0;
            slot->totalFreeCount = 7;
            slot->expiredAt = static_cast<Number>(player.server.nowMs() + 90'000);
        }
    });
    enterShop(player);
    // Loading takes some time, so the countdown from 90 seconds may already stand in the twenties.
    EXPECT_TRUE(player.sees("00:01:2") || player.sees("00:01:30后免费")) << player.describe();
    EXPECT_THAT(player.texts(), Contains("今日0次免费机会").Times(2));
    const int crystals = purse().gameMoney;

    // The draw is sent while the countdown still runs, and its answer waits until the slot has
    // turned free. The price belongs to the moment of the tap, so 100 is charged although the slot
    // now shows free draws.
    player.peer().hold("selectedHerosAwardItem");
    tapDraw(player, 1);
    player.skip(91s);
    EXPECT_THAT(player.texts(), Contains("今日7次免费机会").Times(1));
    EXPECT_THAT(player.texts(), Contains("x0").Times(1));
    player.peer().release("selectedHerosAwardItem");
    EXPECT_EQ(purse().gameMoney, crystals - 100);
}

TEST(Shop, ADrawAroundTheEndOfItsCountdownIsBookedAsTheServerBooksIt) {
    // Half a second before the end the server charges 100, and 10 ms after it nothing. The client
    // still shows the countdown in both cases, so its label alone cannot tell it what to book.
    for (const auto& [msLeft, price] : {std::pair{500, 100}, {-10, 0}}) {
        DemoPlayer player;
        const int64_t readyAt = player.server.nowMs() + 60'400;
        player.server.edit(player.userId, [readyAt](localserver::Player& books) {
            books.freeDraws.at(1)->readyAt = static_cast<Number>(readyAt);
        });
        enterShop(player);
        const int crystals = purse().gameMoney;
        player.skip(50s);
        player.waitUntil([&, left = msLeft] { return readyAt - player.server.nowMs() <= left; }, 20s);
        ASSERT_TRUE(player.sees("后免费"));
        tapDraw(player, 1);
        player.settle();
        EXPECT_EQ(purse().gameMoney, crystals - price);
        EXPECT_EQ(player.books().crystals, crystals - price);
    }
}

TEST(Shop, SoulsAreShownWithTheirMarkAndWithoutJutsus) {
    DemoPlayer player;
    enterShop(player);
    // Puts a soul into the answer, so the outcome does not depend on what the server draws.
    player.peer().alter("selectedHerosAwardItem", [](Value& answer) {
        answer.set("awardItem", AwardItem{.groupId = 108, .obj = GameModel::ins().souls().at(0)});
    });
    tapDraw(player, 2);
    watchDraw(player);
    EXPECT_TRUE(player.seesPicture("heroSoulIcon"));
    EXPECT_FALSE(player.sees("主动忍术"));
}

TEST(Shop, APurchaseThatGoesWrongChargesAndGrantsNothing) {
    // As a time in milliseconds, 4e12 lies decades ahead, so the second slot is not free and a
    // wrongly booked draw would show in the purse.
    DemoPlayer player([](localserver::Player& books) { books.freeDraws.at(1)->readyAt = 4e12; });
    enterShop(player);
    const int crystals = purse().gameMoney;
    const int gold = purse().goldMoney;
    const size_t heroes = GameModel::ins().getAllHeros().size();
    const auto expectRefusal = [&](const std::string& tip) {
        player.settle();
        EXPECT_TRUE(player.sees(tip)) << player.describe();
        EXPECT_FALSE(player.seesLoading() || player.find<PopUp>() || player.find<BuyHeroCardMovie>());
        EXPECT_EQ(purse().gameMoney, crystals);
        EXPECT_EQ(purse().goldMoney, gold);
        EXPECT_EQ(GameModel::ins().getAllHeros().size(), heroes);
        // Replaces the tip on show, so the next refusal cannot pass on the text of this one.
        InfoTips::ins().showInfo("-");
    };

    for (const auto& [tab, button, operation] : {std::tuple{"忍者选拔", "选拔", "selectedHerosAwardItem"},
                                                 {"卡包", "抽卡", "buyCardPack"},
                                                 {"道具", "购买", "buyEnergyProp"}}) {
        SCOPED_TRACE(operation);
        player.choose(tab);
        // The caption is kept as a std::string so that == compares the text and not two pointers.
        const auto buy = [&player, caption = std::string(button)] {
            caption == "选拔" ? tapDraw(player, 1) : player.tapText(caption);
        };
        // A null answer brings the general message, while a fault brings its own text. Both have
        // to leave the purse and the heroes as they were.
        player.peer().answer(operation, nullptr);
        buy();
        expectRefusal("购买失败");
        player.peer().fault(operation, "E:卖完了");
        buy();
        expectRefusal("卖完了");
    }
}

// The server has made the sale before its answer is reshaped, so reporting a failure would be
// wrong. The client has to reach the server's state even when the answer does not say what was
// bought.
TEST(Shop, APurchaseAnsweredInAnotherShapeIsBookedAsTheServerBookedIt) {
    struct Case {
        const char* tab;
        const char* operation;
        std::function<void(Value&)> reshape;
        bool opensPopUp;
    };
    const auto drop = [](const char* field) { return [field](Value& answer) { answer.set(field, {}); }; };
    const auto replace = [](Value other) { return [other](Value& answer) { answer = other; }; };
    // A draw can still show its hero when only the slot's new state is missing. Without the award,
    // or with an answer of another kind, there is nothing to show and no popup opens.
    const Case cases[] = {
        {"忍者选拔", "selectedHerosAwardItem", drop("awardItem"), false},
        {"忍者选拔", "selectedHerosAwardItem", drop("userPveGate"), true},
        {"忍者选拔", "selectedHerosAwardItem", replace(Value("?")), false},
        {"卡包", "buyCardPack", replace(Value::map({{"cards", 5}})), false},
        {"道具", "buyEnergyProp", replace(Value("?")), false},
        {"道具", "buyEnergyProp", replace(Value::array()), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.operation);
        DemoPlayer player;
        enterShop(player);
        player.choose(each.tab);
        player.peer().alter(each.operation, each.reshape);
        const std::string operation = each.operation;
        if (operation == "selectedHerosAwardItem") {
            tapDraw(player, 2);
        } else {
            player.tapText(operation == "buyCardPack" ? "抽卡" : "购买");
        }
        if (each.opensPopUp) {
            player.waitUntil([&] { return player.find<PopUp>() != nullptr; });
            player.settle();
        } else {
            // No popup is expected here, so there is no event to wait for. The fixed time lets a
            // wrong one appear and the client catch up with the server.
            player.wait(3s);
        }

        EXPECT_FALSE(player.sees("购买失败"));
        EXPECT_EQ(player.find<PopUp>() != nullptr, each.opensPopUp) << player.describe();
        EXPECT_TRUE(holdsAsServer(player));
        if (operation == "selectedHerosAwardItem") {
            player.closePopUps();
            EXPECT_TRUE(player.sees("后免费")) << "the slot shows what the server says of it";
        }
    }

    // A pack that holds no cards is paid for all the same.
    DemoPlayer player;
    enterShop(player);
    player.choose("卡包");
    // The pack may be priced in either currency, so the sum of both has to fall.
    const int wealth = purse().goldMoney + purse().gameMoney;
    player.peer().answer("buyCardPack", Value::array());
    player.tapText("抽卡");
    EXPECT_FALSE(player.sees("购买失败"));
    EXPECT_TRUE(player.find<GotCardsPanel>());
    EXPECT_LT(purse().goldMoney + purse().gameMoney, wealth);
}

TEST(Shop, APurchaseWhoseAnswerIsLostIsBookedAsTheServerBookedItAndClaimsNothing) {
    // The server sells, and its answer is lost; the record that is asked for next fails once too.
    for (const auto& [tab, button, operation] : {std::tuple{"忍者选拔", "选拔", "selectedHerosAwardItem"},
                                                 {"卡包", "抽卡", "buyCardPack"},
                                                 {"道具", "购买", "buyEnergyProp"}}) {
        SCOPED_TRACE(operation);
        DemoPlayer player([](localserver::Player& books) { books.freeDraws.at(1)->readyAt = 4e12; });
        enterShop(player);
        player.choose(tab);
        const size_t heroes = player.books().heroes.size();
        // Both disturbances are set up before the tap: the purchase is carried out but its answer
        // is lost, and the first recoverEnergy after it fails.
        loseAnswersTo(player, operation);
        player.peer().fail("recoverEnergy");
        std::string(button) == "选拔" ? tapDraw(player, 1) : player.tapText(button);
        player.settle();
        // A repeat could buy a second time, so the client asks for the player's record and does
        // not send the purchase again.
        ASSERT_EQ(player.peer().calls(operation).size(), 1U) << "never sent again";
        ASSERT_GE(player.peer().calls("recoverEnergy").size(), 1U);
        player.peer().unscript("recoverEnergy");
        // From here the record can be fetched again. The wait gives the client time to do so
        // before its holdings are compared.
        deliverAnswers(player);
        player.wait(4s);

        for (const char* claim : {"购买成功", "购买失败", "道具购买成功"}) EXPECT_FALSE(player.sees(claim)) << claim;
        EXPECT_FALSE(player.find<PopUp>() || player.find<BuyHeroCardMovie>());
        EXPECT_TRUE(holdsAsServer(player));
        if (operation == std::string("selectedHerosAwardItem")) {
            // A draw gives a hero or a soul, so both are counted on the server's side. The
            // client's heroes are then compared with the server's.
            EXPECT_GT(player.books().heroes.size() + player.books().souls.keys().size(), heroes);
            EXPECT_EQ(GameModel::ins().getAllHeros().size(), player.books().heroes.size());
        }
    }
}

TEST(Shop, AnEnergyPillWhoseOutcomeIsUnknownLetsNoFightGoOn) {
    DemoPlayer player;
    const Ref<EnergyProp> pill = GlobalVars::ins().energyPorp;
    ASSERT_TRUE(pill);
    Owner asker;
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "the answer is lost" : "the answer cannot be read");
        lost ? loseAnswersTo(player, "buyEnergyProp")
             : player.peer().alter("buyEnergyProp", [](Value& answer) { answer = Value("?"); });
        // The callback is how the asker carries on after a purchase. It may run only when the
        // outcome is known, so any call fails the test.
        send<BuyEnergyPropsCmd>(*pill, asker.owned([](const Ref<UserBase>&) { ADD_FAILURE() << "went on"; }));
        player.wait(4s);
        EXPECT_FALSE(player.sees(GUtil::text("buyprpssucess")));
        EXPECT_TRUE(holdsAsServer(player));
        // Undoes both kinds of disturbance, so that the second round starts with a working
        // connection.
        deliverAnswers(player);
        player.peer().unscript("buyEnergyProp");
    }
}

TEST(Shop, AQuickDoubleTapOnABuyButtonBuysOnce) {
    DemoPlayer player;
    enterShop(player);
    player.choose("道具");
    // The place is worked out once, so all three taps land on the same spot of the stage.
    const Point buy = player.all<PropsListItemRenderer>().front()->localToStage({470, 50});
    player.tap(buy);
    // The second tap comes 0.15 seconds after the first and falls within the button's pause. After
    // a further half second the button takes taps again.
    player.wait(0.15s);
    player.tap(buy);
    player.settle();
    EXPECT_EQ(player.peer().calls("buyEnergyProp").size(), 1U);
    player.wait(0.5s);
    player.tap(buy);
    player.settle();
    EXPECT_EQ(player.peer().calls("buyEnergyProp").size(), 2U) << "a tap after the pause buys again";
}

TEST(Shop, APackCostsTheVipPriceOnItsRowAndCanBeBoughtAgain) {
    DemoPlayer player;
    // The discount counts in millionths: 25 * 900000 / 1000000 = 22.5, which is rounded to 23. The
    // row shows both prices, and 23 is what gets charged.
    GameModel::ins().setVip(std::make_shared<Vip>(Vip{.level = 3, .shopDiscount = 900'000}));
    player.peer().answer(
        "listCardPacks",
        Value::array({PveGate{.id = 1, .name = "小包", .icon = "unknown", .goldMoney = 25, .gameMoney = -1}}));
    enterShop(player);
    player.choose("卡包");
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"售价:  25", "23"}));
    EXPECT_TRUE(player.seesPicture("cut"));
    const int gold = purse().goldMoney;
    const size_t heroes = GameModel::ins().getAllHeros().size();

    // Each pack gives five heroes, so two make ten and cost 2 * 23 = 46 gold. The second result
    // takes the place of the first: one panel with five cards remains.
    player.choose("抽卡");
    player.choose("再抽1次");
    EXPECT_EQ(player.all<GotCardsPanel>().size(), 1u);
    EXPECT_EQ(player.all<AwardListItemRenderer>().size(), 5u);
    EXPECT_TRUE(player.sees("请在忍者馆查看抽到的忍者"));
    EXPECT_EQ(purse().goldMoney, gold - 2 * 23);
    EXPECT_EQ(GameModel::ins().getAllHeros().size(), heroes + 10);

    player.choose("确定");
    player.choose("道具");
    player.choose("卡包");
    // Going to another tab and back uses the packs already loaded.
    EXPECT_EQ(player.peer().calls("listCardPacks").size(), 1u);
}

TEST(Shop, OpensOnTheTabThatIsAskedFor) {
    DemoPlayer player;
    changeScreen("sShop");
    // Sent straight after the change of screen, with no frame run in between, so the shop has to
    // honour a tab asked for this early.
    EventBus::ins().dispatch(GameEvent::SHOW_SHOP_TAB, 2);
    player.wait(1.2s);
    EXPECT_TRUE(player.sees("精力丹"));
    EXPECT_FALSE(player.seesPicture("cut"));
}

TEST(Shop, TheGuideHearsItsDrawAndTheTabsAreExplainedOnceAfterIt) {
    DemoPlayer player([](localserver::Player& books) { books.sawShopHint = false; });
    player.peer().alter("listSelectedHerosMapV2", [](Value& answer) { answer.set("isFirstShop", false); });
    // A step other than 0 means that the guide is running. The hints of the tabs have to wait
    // until it is over, although this player has not seen them.
    GameModel::ins().userBase()->guideStep = 7;
    Owner guide;
    int draws = 0;
    guide.listen(EventBus::ins(), GuideEvent::HERO_BOUGHT, [&] { ++draws; });
    enterShop(player);
    tapDraw(player, 1);
    watchDraw(player);
    EXPECT_EQ(draws, 1);
    changeScreen("sHome");
    EventBus::ins().dispatch(GuideEvent::CLOSE_SELF);
    // The step is cleared before GUIDE_OVER is sent, so listeners already find the guide ended.
    // The draw's panel, still open from the guided draw, must be gone after that.
    GameModel::ins().userBase()->guideStep = 0;
    EventBus::ins().dispatch(GuideEvent::GUIDE_OVER);
    player.settle();
    EXPECT_FALSE(player.find<GotHeroPanel>());
    EXPECT_EQ(player.peer().calls("listSelectedHerosMapV2").size(), 2u);

    enterShop(player);
    // The hints come one after another, and each tap on a tab only moves to the next hint. After
    // the third one the mask is gone, and a later visit shows none.
    for (const auto& [tab, hint] :
         {std::pair{"忍者选拔", "这里是商店"}, {"卡包", "这里可以抽卡包"}, {"道具", "这里可以购买大量金币"}}) {
        EXPECT_TRUE(player.sees(hint));
        player.choose(tab); // within the mask's hole, and still only the hint's tap
    }
    EXPECT_FALSE(player.find<MaskSprite>() || player.sees("轻触继续"));
    player.backKey();
    player.settle();
    enterShop(player);
    EXPECT_FALSE(player.sees("轻触继续"));
}

TEST(Shop, LeavingDuringTheHintsTakesThemAway) {
    DemoPlayer player([](localserver::Player& books) { books.sawShopHint = false; });
    enterShop(player);
    ASSERT_TRUE(player.sees("这里是商店"));
    player.backKey();
    player.settle();
    EXPECT_FALSE(player.find<MaskSprite>());
    // Entering again shows that no leftover mask catches the tap on the shop button.
    enterShop(player);
    EXPECT_EQ(player.screen(), "sShop");
}

// A price of -1 means not for sale in that currency, whereas 0 is a real price: with 0 crystals
// and 500 gold the pack costs 0 crystals (currency 1). With neither on offer, currency and amount
// are both 0.
TEST(ShopPrices, APackIsSoldForCrystalsBeforeGold) {
    for (const auto& [crystals, gold, currency, amount] :
         {std::array{0, 500, 1, 0}, {30, -1, 1, 30}, {-1, 500, 2, 500}, {-1, -1, 0, 0}}) {
        const ShopPrice price = packPrice({.goldMoney = gold, .gameMoney = crystals});
        EXPECT_EQ(std::pair(price.currency, price.amount), std::pair(currency, amount));
    }
}

// Trailing zeros are dropped, so 6.0 becomes 6. 4.125 is exact in binary and thus a true tie; it
// must go up to 4.13, where rounding to even would give 4.12. Pay type 7 gets the same sign as
// type 1.
TEST(ShopPrices, MoneyHasItsSignAndTwoDecimalsAtMost) {
    for (const auto& [payType, money, text] :
         {std::tuple{1, 6.0, "￥6"}, {2, 6.5, "HK$6.5"}, {3, 0.989, "$0.99"}, {7, 4.125, "￥4.13"}})
        EXPECT_EQ(moneyText(payType, money), text);
}

} // namespace
} // namespace kordane
