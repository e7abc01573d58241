/*
 * Plays purchases of crystals through the real client screens against a local server and checks
 * what is ordered, queried and booked. A payment goes from the popup to an order, then to the
 * payment extension, whose status codes start the checks of that order. Tests that need control
 * over those codes install a recording extension and report the codes themselves; the others meet
 * the client's own test payment sheet. Server answers are scripted, held back or released through
 * the player's peer, so the order of those steps matters in each test.
 */
#include <gmock/gmock.h>

#include "foundation/event/EventBus.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/GameServiceLocator.h"
#include "module/shop/controller/RechargeChecker.h"
#include "module/shop/views/recharge/RechargeAwardPanel.h"
#include "module/shop/views/recharge/RechargePanel.h"
#include "module/userInfo/views/VipInfoItem.h"
#include "module/userInfo/views/VipPanel.h"
#include "platform/net/HttpTransport.h"
#include "platform/payment/PayEventCode.h"
#include "platform/payment/PaymentExtension.h"
#include "platform/payment/TestPaymentSheet.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

using amf::Value;

// Only records what it is asked to do. No status follows a payment by itself, so an order stays
// open until the test reports a code.
struct RecordingTill : PaymentExtension {
    void init(const std::string& appId) override { inits.push_back(appId); }
    void pay(const Payment& payment) override { payments.push_back(payment); }

    std::vector<std::string> inits;
    std::vector<Payment> payments;
};

/// A player at the recharge popup, on a device whose payment extension the test plays.
struct Payer : DemoPlayer {
    explicit Payer(int crystalsBought = 0)
        : DemoPlayer([=](localserver::Player& books) { books.crystalsBought = crystalsBought; }) {
        choosePicture("rechargeBtnUp");
    }

    // Sends the code the way the extension would, then lets the client finish its reaction, so
    // expectations can follow directly.
    void report(std::string_view code) {
        till.dispatch(PaymentExtension::STATUS, code);
        settle();
    }

    size_t count(const std::string& operation) { return peer().calls(operation).size(); }

    // Members are set up after the DemoPlayer base and before the constructor's body, so the
    // recorder is in place when the popup opens and its init call is caught.
    RecordingTill& till = Scope::install<PaymentExtension, RecordingTill>();
};

TEST(Recharge, TheExtensionGetsTheOrderAndOnlyTheNewestIsChecked) {
    Payer player;
    player.report(PayEventCode::PAY_RESULT_OK); // of no order
    player.choosePicture("close_up");
    player.choosePicture("rechargeBtnUp");
    // The popup has been opened twice by now, yet the extension is set up once and the list of
    // items is fetched once.
    EXPECT_THAT(player.till.inits, testing::ElementsAre(GlobalVars::ins().pexumId));
    EXPECT_EQ(player.count("listRechargeItem"), 1u);

    // An empty order id must end in a message with the loading sign gone, and nothing may reach
    // the extension: the list of payments below holds the later order alone.
    player.peer().answer("generateEncryptUserOrder", {});
    player.choose("购买");
    EXPECT_TRUE(player.sees("获取订单失败"));
    EXPECT_FALSE(player.seesLoading());

    player.peer().answer("generateEncryptUserOrder", "first");
    player.tap(player.all<RechargeListItemRender>().at(2)->localToStage({500, 70}));
    player.settle();
    EXPECT_THAT(player.till.payments,
                testing::ElementsAre(Payment{"first", std::to_string(player.userId), 88, "1000水晶",
                                             "获得1000水晶，首次充值加倍", player.server.payUrl()}));
    // A refusal is reported between the begin and end codes, and the end must not turn it into a
    // success: no check of "first" is ever sent.
    player.report(PayEventCode::PAY_RESULT_BEGIN);
    player.report(PayEventCode::PAY_RESULT_NO);
    player.report(PayEventCode::PAY_RESULT_END);
    EXPECT_TRUE(player.sees("未完成支付,请重试或更换支付方式"));
    player.choose("确定");

    // A numeric order id is checked with queryUserOrder, a textual one with queryEncryptUserOrder.
    // The zero count below therefore also shows that the older order "first" is left alone.
    player.peer().answer("generateEncryptUserOrder", 77);
    player.choose("购买");
    player.report(PayEventCode::PAY_RESULT_OK);
    EXPECT_EQ(player.count("queryEncryptUserOrder"), 0u);
    EXPECT_EQ(player.peer().calls("queryUserOrder").at(0).args.at(0).toInt(), 77);
}

TEST(Recharge, AnOrderThatIsNeverPaidIsChecked21TimesAndGrantsNothing) {
    Payer player;
    const int crystals = GameModel::ins().userBase()->gameMoney;
    player.choose("购买");
    // The first check gets an empty answer, which is reported but does not end the checking. After
    // unscript the server answers for itself, and its order stays unpaid.
    player.peer().answer("queryEncryptUserOrder", {});
    player.report(PayEventCode::PAY_RESULT_OK);
    EXPECT_TRUE(player.sees("订单检查失败"));
    player.peer().unscript("queryEncryptUserOrder");

    // The failed check is number 1 and every 5 seconds add another, so round 21 sees 21 checks.
    // The checker is gone by then, and the rounds up to 25 show that no further check follows.
    for (size_t round = 1; round <= 25; ++round) {
        ASSERT_EQ(player.count("queryEncryptUserOrder"), std::min<size_t>(round, 21));
        ASSERT_EQ(Census<RechargeChecker>::count(), round < 21 ? 1U : 0U) << round;
        player.skip(5s);
    }
    EXPECT_EQ(player.count("acquireFirstPayHero"), 21u);
    EXPECT_EQ(GameModel::ins().userBase()->gameMoney, crystals);
    EXPECT_TRUE(GlobalVars::ins().isFirstPay);
}

TEST(Recharge, TwoPaidAnswersAtOnceCountOnceEvenWithoutAPlayerRecord) {
    Payer player(60);
    EXPECT_TRUE(player.seesPicture("monthcard-icon"));
    Owner listener;
    int successes = 0;
    listener.listen(EventBus::ins(), GameEvent::RECHARGE_SUCCESS, [&] { ++successes; });
    player.peer().answer("queryEncryptUserOrder", Value::map({{"status", 2}}));
    // With the answers held, the check sent on the OK code and the one 5 seconds later are both
    // under way. Release then delivers two paid answers, neither with a player record, and only
    // one may count as a success.
    player.peer().hold("queryEncryptUserOrder");
    player.choose("购买");
    player.report(PayEventCode::PAY_RESULT_OK);
    player.skip(5s);
    player.peer().release("queryEncryptUserOrder");
    EXPECT_TRUE(player.sees("订单完成,充值成功,账户信息已经更新"));
    player.skip(5s);

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(player.count("queryEncryptUserOrder"), 2u);
    EXPECT_EQ(player.count("listVips"), 1u);
    // This player had bought crystals before, unlike the one in the previous test, for whom
    // acquireFirstPayHero is called with each check.
    EXPECT_EQ(player.count("acquireFirstPayHero"), 0u);
    EXPECT_EQ(GameModel::ins().vip()->level, 1);
    EXPECT_EQ(Census<RechargeChecker>::count(), 0U);
}

TEST(Recharge, ACancelledTestPaymentPaysNothingAndAClosedRechargeSaysSo) {
    DemoPlayer player;
    player.choosePicture("rechargeBtnUp");
    player.choose("购买");
    EXPECT_TRUE(player.sees("测试支付"));
    player.choose("取消");
    EXPECT_FALSE(player.find<TestPaymentSheet>());
    EXPECT_TRUE(player.sees("未完成支付"));
    // The order exists on the server from the moment of buying; cancelling the sheet only leaves
    // it unpaid.
    EXPECT_FALSE(player.books().orders.at(0)->paid);
    player.closePopUps();

    GlobalVars::ins().enableRecharge = false;
    player.choosePicture("rechargeBtnUp");
    EXPECT_TRUE(player.sees("充值暂未开通,敬请期待"));
    EXPECT_FALSE(player.find<RechargePanel>());
    // Both taps on the recharge button are reported, including the one that opened no panel.
    EXPECT_THAT(player.peer().gets(), testing::Contains(testing::HasSubstr("event=znrecharge")).Times(2));
}

TEST(Recharge, TheTestSheetTellsOnlyAServerOnThisMachine) {
    DemoPlayer player;
    // Whatever the client asks for, only the local server hears of it.
    player.peer().relayTo([relay = Driver::relayOverHttp(), local = player.server.url() + "/"](
                              const std::string& url, const std::string& body) -> HttpTransport::Response {
        // The slash at the end of local matters: without it, an address that continues the local
        // one with "@" and another host would also pass as local.
        if (!url.starts_with(local)) return std::nullopt;
        return relay(url, body);
    });
    GameServiceLocator& services = GameServiceLocator::ins();
    const std::string gameServer = services.destination;
    const std::string payUrl = services.payUrl;
    // The first payment address begins with the local one, but what stands before "@" is user
    // information and the host comes after it. The second has the loopback number only as the
    // start of a longer host name. The last pair has a local payment address but a game server
    // elsewhere, so both have to be local.
    const std::vector<std::pair<std::string, std::string>> elsewhere{
        {gameServer, player.server.url() + "@evil.example/a/app/game/ms/pay"},
        {gameServer, "http://127.0.0.1.evil.example/a/app/game/ms/pay"},
        {gameServer, "https://pay.example.com/a/app/game/ms/pay?key=s3cret"},
        {"https://game.example.com/a/app/game/ms/amf", payUrl},
    };
    player.choosePicture("rechargeBtnUp");
    for (const auto& [game, pay] : elsewhere) {
        services.destination = game;
        services.payUrl = pay;
        player.choose("购买");
        EXPECT_TRUE(player.sees("此版本不支持支付")) << game << " " << pay;
        EXPECT_FALSE(player.find<TestPaymentSheet>());
        // A failed expectation does not stop the test. If a sheet did open, it is confirmed here,
        // so that the check for "orderId=" further down sees whether anything was sent.
        if (player.find<TestPaymentSheet>()) player.choose("支付");
        player.closePopUps();
        player.choosePicture("rechargeBtnUp");
    }
    // The sheet itself holds to it, whoever hands it a payment.
    player.closePopUps();
    // Goes past the popup and its check straight to the extension: the sheet opens and can be
    // confirmed, but the payment must fail without a request.
    Scope::get<PaymentExtension>().pay({.orderId = "o1", .notifyUrl = "http://127.0.0.1@evil.example/pay"});
    player.choose("支付");
    player.settle();
    EXPECT_TRUE(player.sees("未完成支付"));
    // Nothing was ordered in any of the rounds above, so the refusal comes before an order is
    // made.
    EXPECT_EQ(player.peer().calls("generateEncryptUserOrder").size(), 0u);
    EXPECT_THAT(player.peer().gets(), testing::Each(testing::Not(testing::HasSubstr("orderId="))));
    player.closePopUps();
    player.choosePicture("rechargeBtnUp");

    services.destination = gameServer;
    // The address already has a query, so the order id has to be joined with "&" and not with a
    // second "?".
    services.payUrl = payUrl + "?key=s3cret";
    player.choose("购买");
    player.choose("支付");
    EXPECT_THAT(player.peer().gets(), testing::Contains(testing::StartsWith(payUrl + "?key=s3cret&orderId=")));
}

TEST(Recharge, APayAwardGreetsThePlayerAndIsClaimedOnce) {
    Payer player(1000); // has confirmed it on the way home
    EXPECT_THAT(player.books().payAwardsClaimed, testing::ElementsAre(1000));
    EXPECT_EQ(GameModel::ins().getAllHeros().size(), player.books().heroes.size());
}

TEST(VipPanel, AsksUntilItHasTheTableAndMarksThePlayersLevel) {
    DemoPlayer player([](localserver::Player& books) { books.crystalsBought = 100; });
    // An empty table must not be kept: the next opening asks again. The two openings in the loop
    // then share one answer, which makes two calls in all.
    player.peer().answer("listVips", {});
    player.choosePicture("vipBg");
    EXPECT_TRUE(player.sees("获取vip信息失败"));
    player.peer().unscript("listVips");

    for (int opening = 0; opening < 2; ++opening) {
        player.closePopUps();
        player.choosePicture("vipBg");
        // The player has 100 crystals bought and lacks 200, so VIP2 begins at 300.
        EXPECT_TRUE(player.sees("再购买200水晶,你将尊享VIP2特权"));
        std::vector<Ref<Node>> marked;
        for (const auto& sight : player.pictureSights()) {
            if (sight.what == "viptbg") marked.push_back(sight.node);
        }
        // Exactly one row carries the mark, and it is the first, the row of level 1.
        ASSERT_EQ(marked.size(), 1u);
        EXPECT_TRUE(player.all<VipInfoItem>().at(0)->contains(*marked[0]));
    }
    EXPECT_EQ(player.peer().calls("listVips").size(), 2u);
    player.choose("升级VIP");
    EXPECT_TRUE(player.find<RechargePanel>() && player.find<VipPanel>());

    EXPECT_EQ(vipHeadline(1, 100), "只需购买100水晶,你将尊享VIP1特权");
    EXPECT_EQ(vipHeadline(-1, 0), "你已经是最高VIP特权了");
}

} // namespace
} // namespace kordane
