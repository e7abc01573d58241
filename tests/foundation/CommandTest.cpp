#include <gmock/gmock.h>

#include "foundation/consts/Settings.h"
#include "foundation/manager/LoadingManager.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/service/GameServiceLocator.h"
#include "foundation/service/IDefaultFaultHandlUtil.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/service/Resync.h"
#include "foundation/service/ServerParams.h"
#include "foundation/service/ServiceDelegate.h"
#include "foundation/utils/GameStatisticsUtil.h"
#include "foundation/vos/Records.h"
#include "platform/core/Clock.h"
#include "platform/core/Timers.h"
#include "support/wire/ScriptedPeer.h"

namespace kordane {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

struct FakeOverlay : LoadingManager {
    void showDataLoading(double /*maskAlpha*/) override { shown = true; }
    void hideDataLoading() override { shown = false; }

    bool shown = false;
};

struct FakeFaultHandler : IDefaultFaultHandlUtil {
    void handleFault(const FaultInfo& info) override {
        tips.push_back(faultText(info));
        LoadingManager::ins().hideDataLoading();
    }

    Lines tips;
};

class ProbeDelegate : public ServiceDelegate {
public:
    ProbeDelegate(std::string_view client, CommandBase& command) : ServiceDelegate(client, command) {}

    void probe() { call("probe"); }
    void fetch(const std::string& operation) { call(operation); }
    void save(const std::vector<Embattle>& lineUp, bool keep) { call("save", lineUp, keep); }
};

/// Notes what it hears.
template <class Answer>
class ProbeCmd : public Command<Answer> {
public:
    explicit ProbeCmd(Lines& heard, bool ownFaults = false, std::string_view client = ClientConst::HERO)
        : _heard(heard), _ownFaults(ownFaults) {
        this->showLoading();
        ProbeDelegate(client, *this).probe();
    }

private:
    void result(Answer /*answer*/) override { _heard.emplace_back("result"); }
    bool omitDefaultFault() const override { return _ownFaults; }
    void fault(const FaultInfo& info) override {
        _heard.push_back(info.code + "|" + info.message + (info.callFailed ? "|failed" : ""));
    }

    Lines& _heard;
    bool _ownFaults;
};

class SaveCmd : public Command<void> {
public:
    explicit SaveCmd(Callback<> onSaved, Ref<int> saves = std::make_shared<int>())
        : _onSaved(std::move(onSaved)), _saves(std::move(saves)) {
        showLoading();
        ProbeDelegate(ClientConst::HERO, *this).save({{.userId = 5, .position = 7}}, true);
    }

private:
    void result() override {
        ++*_saves;
        _onSaved();
    }

    Callback<> _onSaved;
    Ref<int> _saves;
};

class Commands : public testing::Test {
protected:
    Commands() {
        Settings::ins().useServer("http://login/");
        GameServiceLocator::ins().enterServer({.id = 3, .amfUrl = "http://game/amf"});
    }

    template <class Answer>
    bool accepts(const amf::Value& answer) {
        peer.answer("probe", answer);
        heard.clear();
        faults.tips.clear();
        send<ProbeCmd<Answer>>(heard);
        peer.pump();
        EXPECT_FALSE(overlay.shown);
        EXPECT_EQ(faults.tips, heard.empty() ? Lines{"service error"} : Lines{});
        return !heard.empty();
    }

    Lines heard;
    Scope scope;
    ScriptedPeer& peer = Scope::install<HttpTransport, ScriptedPeer>();
    FakeOverlay& overlay = Scope::install<LoadingManager, FakeOverlay>();
    FakeFaultHandler& faults = Scope::install<IDefaultFaultHandlUtil, FakeFaultHandler>();
};

TEST_F(Commands, GoToTheirClientsEndpointWithTheCurrentIdentityFirst) {
    send<ProbeCmd<bool>>(heard, false, ClientConst::COMMON);
    ServerParams::ins().setUserId("700123");
    send<SaveCmd>(Callback<>());

    const ScriptedPeer::Call login = peer.calls("commonClient.probe").at(0);
    EXPECT_EQ(login.url, "http://login/a/app/game/ms/amf");
    EXPECT_THAT(login.args, IsEmpty());
    Lines identity;
    for (const amf::Member& each : login.identity.asObject()->members)
        identity.push_back(each.name + "=" + each.value.toText());
    EXPECT_THAT(identity, ElementsAre("vl_debug=0", "vl_platform=100", "vl_locale=zh_CN", "vl_server_id=3",
                                      "vl_device=android", "vl_source_id=100000021"));

    const ScriptedPeer::Call save = peer.calls("heroClient.save").at(0);
    EXPECT_EQ(save.url, "http://game/amf");
    EXPECT_EQ(save.identity["vl_userid"].toText(), "700123");
    ASSERT_EQ(save.args.size(), 2U);
    EXPECT_EQ(save.args[0].list<Embattle>().at(0)->position, 7);
    EXPECT_FALSE(isSet(save.args[0][0]["userHeroId"].toNumber()));
}

TEST_F(Commands, FaultsReachEitherTheCommandOrTheDefaultHandler) {
    for (const bool ownFaults : {true, false}) {
        const auto call = [&] {
            send<ProbeCmd<int>>(heard, ownFaults);
            EXPECT_TRUE(overlay.shown);
            peer.pump();
            EXPECT_FALSE(overlay.shown);
        };
        peer.fault("probe", "Error:精力不足:at line 3", "103");
        call();
        peer.fail("probe");
        call();
        peer.answer("probe", nullptr);
        call();
    }
    EXPECT_THAT(heard, ElementsAre("103|Error:精力不足:at line 3", "|网络不给力+.+|failed", "|"));
    EXPECT_THAT(faults.tips, ElementsAre("精力不足", "网络不给力+.+", "service error"));
}

TEST_F(Commands, AnAnswerOfTheWrongTypeIsAFault) {
    EXPECT_TRUE(accepts<Ref<UserHero>>(UserHero{}));
    EXPECT_FALSE(accepts<Ref<UserHero>>(UserSoul{}));
    EXPECT_TRUE(accepts<RefList<UserHero>>(nullptr));
    EXPECT_FALSE(accepts<RefList<UserHero>>("junk"));
    EXPECT_TRUE(accepts<amf::Value>(amf::Value::map()));
    EXPECT_FALSE(accepts<amf::Value>(nullptr));
    EXPECT_FALSE(accepts<amf::Value>(7));
    EXPECT_TRUE(accepts<int>(0));
    EXPECT_TRUE(accepts<std::string>(700123));
    EXPECT_FALSE(accepts<std::string>(""));
}

TEST_F(Commands, OutliveTheirViewAndEndWithTheirAnswer) {
    const auto saves = std::make_shared<int>();
    peer.answer("save", nullptr);
    peer.hold("save");
    Owner stays;
    send<SaveCmd>(Owner().owned([&] { heard.emplace_back("gone"); }), saves);
    send<SaveCmd>(stays.owned([&] { heard.emplace_back("stays"); }), saves);
    peer.pump();
    EXPECT_EQ(saves.use_count(), 3);

    peer.releaseOne("save", 1);
    peer.release("save");
    EXPECT_EQ(*saves, 2);
    EXPECT_EQ(saves.use_count(), 1);
    EXPECT_THAT(heard, ElementsAre("stays"));
}

TEST_F(Commands, TheOverlayOfACallMadeFromAnAnswerStaysUp) {
    peer.answer("save", nullptr);
    Owner view;
    send<SaveCmd>(view.owned([] { send<SaveCmd>(Callback<>()); }));
    peer.pump();
    EXPECT_TRUE(overlay.shown);
    peer.pump();
    EXPECT_FALSE(overlay.shown);
}

TEST(FaultText, IsThePieceAfterTheFirstColonWhereThereIsOne) {
    const std::pair<const char*, const char*> cases[] = {{"a:b", "b"},     {"a:b:c", "b"},     {"a:", "a:"},
                                                         {"a::c", "a::c"}, {"plain", "plain"}, {"", "service error"}};
    for (const auto& [message, text] : cases) EXPECT_EQ(faultText({.message = message}), text);
}

TEST_F(Commands, PingsKeepTheirFieldsWhateverTheyCarry) {
    auto& clock = Scope::install<Clock, ManualClock>(1000);
    GameStatisticsUtil& statistics = GameStatisticsUtil::ins();
    statistics.initStatistics("null", "AndroidQX", Settings::ins().pingUrl);
    statistics.sendInitStatistics("unsent");
    statistics.enabledPing = true;
    statistics.sendInitStatistics("zninit");
    statistics.setUserId("7");
    statistics.sendInitStatistics("znregFail a#", "错&userId=1");
    statistics.stepCurrentTime = 1000;
    clock.advanceMs(250);
    statistics.sendGuideStatistics("step", "2");

    const std::string head = "http://login/ping.gif?userId=";
    EXPECT_THAT(
        peer.gets(),
        ElementsAre(
            head + "null&platform=AndroidQX&category=initCategory&event=zninit&value=1000",
            head + "7&platform=AndroidQX&category=initCategory&event=znregFail%20a%23&value=%E9%94%99%26userId%3D1",
            head + "7&platform=AndroidQX&category=guideGetegory&event=step&value=2&time=250"));
}

} // namespace

} // namespace kordane

namespace kordane {
namespace {

/// A purchase: it changes the player's record and heroes.
class BuyCmd : public Command<int> {
public:
    explicit BuyCmd(Lines& heard) : _heard(heard) {
        showLoading();
        ProbeDelegate(ClientConst::SHOP, *this).probe();
    }

private:
    void result(int answer) override {
        if (answer < 0) return unreadable();
        _heard.emplace_back("bought");
    }
    Holdings touches() const override { return Holding::RECORD | Holding::HEROES; }

    Lines& _heard;
};

/// A fetch of one holding, by its own operation. Some, like the one of energy that the server books when asked, touch
/// what they fetch.
class FetchCmd : public QuietCommand<int> {
public:
    FetchCmd(Lines& heard, std::string operation, Holdings touched = {})
        : _heard(heard), _operation(std::move(operation)), _touched(touched) {
        ProbeDelegate(ClientConst::USER, *this).fetch(_operation);
    }

private:
    void result(int /*answer*/) override { _heard.push_back(_operation); }
    Holdings touches() const override { return _touched; }

    Lines& _heard;
    std::string _operation;
    Holdings _touched;
};

class Unsure : public Commands {
protected:
    Unsure() {
        TimerManager::startGlobalTimer(0, 500ms);
        for (const auto& [holding, operation] : {std::pair{Holding::RECORD, "record"}, {Holding::HEROES, "heroes"}}) {
            Resync::ins().teach(holding, [this, operation = std::string(operation)](Callback<bool> settled) {
                sendSettled<FetchCmd>(std::move(settled), heard, operation);
            });
            peer.answer(operation, 1);
        }
    }

    void run(std::chrono::milliseconds time) {
        for (; time > 0ms; time -= 100ms) {
            clock.advanceMs(100);
            Timers::ins().fireDue();
            peer.pump();
        }
    }

    ManualClock& clock = Scope::install<Clock, ManualClock>();
};

TEST_F(Unsure, ACallWhoseAnswerIsLostOrUnreadableAsksAgainForWhatItTouchedAndIsNeverSentAgain) {
    const std::vector<std::pair<std::string, std::function<void()>>> endings{
        {"lost", [this] { peer.fail("probe"); }},
        {"cut", [this] { peer.respond("probe", std::string("\0\3\0\0\0\1", 6)); }},
        {"unreadable", [this] { peer.answer("probe", "a text"); }},
        {"empty, which may follow a deed", [this] { peer.answer("probe", nullptr); }},
        {"read and found wanting", [this] { peer.answer("probe", -1); }},
    };
    for (const auto& [ending, script] : endings) {
        SCOPED_TRACE(ending);
        heard.clear();
        const size_t callsBefore = peer.calls().size();
        const size_t purchasesBefore = peer.calls("probe").size();
        script();
        send<BuyCmd>(heard);
        run(300ms);
        EXPECT_THAT(heard, testing::UnorderedElementsAre("record", "heroes"));
        EXPECT_FALSE(Resync::ins().settling());
        run(5s);
        EXPECT_EQ(peer.calls("probe").size(), purchasesBefore + 1) << "the purchase went again";
        EXPECT_EQ(peer.calls().size(), callsBefore + 3);
    }
}

TEST_F(Unsure, ARefusalOrAnAnswerTouchesNothingElse) {
    peer.fault("probe", "E:不够");
    send<BuyCmd>(heard);
    run(300ms);
    peer.answer("probe", 5);
    send<BuyCmd>(heard);
    run(5s);
    EXPECT_THAT(heard, ElementsAre("bought"));
    EXPECT_EQ(peer.calls().size(), 2U);
}

TEST_F(Unsure, WhatDidNotComeIsAskedForAgainAfterAPauseUntilItComes) {
    peer.fail("heroes");
    peer.fail("probe");
    send<BuyCmd>(heard);
    run(300ms);
    EXPECT_THAT(heard, ElementsAre("record"));
    EXPECT_TRUE(Resync::ins().settling());
    peer.answer("heroes", 1);
    run(Resync::RETRY_PAUSE + 600ms);
    EXPECT_THAT(heard, ElementsAre("record", "heroes"));
    EXPECT_FALSE(Resync::ins().settling());
    EXPECT_EQ(peer.calls("heroes").size(), 2U);
    EXPECT_EQ(peer.calls("record").size(), 1U);
}

TEST_F(Unsure, AHoldingAskedForWhileItsFetchIsOutIsFetchedOnceMoreAfterIt) {
    peer.fail("probe");
    peer.hold("heroes");
    send<BuyCmd>(heard);
    run(300ms);
    send<BuyCmd>(heard);
    run(300ms);
    peer.release("heroes");
    run(300ms);
    EXPECT_EQ(peer.calls("heroes").size(), 2U) << "the first fetch may have been answered before the second purchase";
    EXPECT_EQ(peer.calls("record").size(), 2U);
    EXPECT_FALSE(Resync::ins().settling());
}

TEST_F(Unsure, ACallSentOrAnsweredWhileWhatItTouchesIsAskedForAgainAsksOnceMoreAfterItsAnswer) {
    // As the energy's: the server books what is due when asked.
    Resync::ins().teach(Holding::RECORD, [this](Callback<bool> settled) {
        sendSettled<FetchCmd>(std::move(settled), heard, "record", Holding::RECORD);
    });
    peer.answer("probe", 5);
    const auto askForTheRecord = [this] {
        peer.hold("record");
        Resync::ins().ask(Holding::RECORD);
        run(300ms);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> orders{
        {"sent while the record is on its way",
         [&] {
             askForTheRecord();
             send<BuyCmd>(heard);
             run(300ms);
         }},
        {"answered while the record is on its way",
         [&] {
             peer.hold("probe");
             send<BuyCmd>(heard);
             run(300ms);
             askForTheRecord();
             peer.release("probe");
         }},
    };
    for (const auto& [order, play] : orders) {
        SCOPED_TRACE(order);
        heard.clear();
        const size_t records = peer.calls("record").size();
        const size_t heroes = peer.calls("heroes").size();
        play();
        ASSERT_THAT(heard, testing::Contains("bought"));
        peer.release("record");
        run(5s);
        EXPECT_EQ(peer.calls("record").size(), records + 2) << "the record is fetched once more after the purchase";
        EXPECT_EQ(peer.calls("heroes").size(), heroes + 1);
        EXPECT_FALSE(Resync::ins().settling());
    }

    // Afterwards nothing is in doubt, and a fetch that touches what it fetches is not a doubt of its own.
    const size_t calls = peer.calls().size();
    send<BuyCmd>(heard);
    run(5s);
    EXPECT_EQ(peer.calls().size(), calls + 1);
}

TEST_F(Unsure, AFetchInPartsIsToldWhetherOnlyWhatDidNotComeIsOwed) {
    std::vector<bool> agains;
    std::vector<Callback<bool>> pending;
    Resync::ins().teachInParts(Holding::SHOPS, [&](Callback<bool> settled, bool again) {
        agains.push_back(again);
        pending.push_back(std::move(settled));
    });
    Resync::ins().ask(Holding::SHOPS);
    pending.back()(false);
    run(Resync::RETRY_PAUSE + 600ms);
    pending.back()(false);
    Resync::ins().ask(Holding::SHOPS); // a new call in doubt: all of it is owed again
    run(Resync::RETRY_PAUSE + 600ms);
    pending.back()(true);
    EXPECT_THAT(agains, ElementsAre(false, true, false));
    EXPECT_FALSE(Resync::ins().settling());
}

} // namespace
} // namespace kordane
