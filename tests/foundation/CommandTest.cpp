/*
 * Drives commands from sending to answer against a scripted peer. A command's constructor sends
 * its call through a delegate, and the answer arrives when the peer is pumped or releases a held
 * call; then the command's result, its fault or the default fault handler runs. The first tests
 * cover endpoints, faults, answer types, lifetime and statistics pings. The later ones cover
 * Resync: commands declare the holdings they touch, and when the outcome of a call is in doubt,
 * taught fetches ask for those holdings again. There, time moves only as a test advances the
 * manual clock.
 */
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

// Keeps a flag and not a count, so one hide undoes any number of shows. That lets the tests notice
// a hide that comes after a newer call's show.
struct FakeOverlay : LoadingManager {
    void showDataLoading(double /*maskAlpha*/) override { shown = true; }
    void hideDataLoading() override { shown = false; }

    bool shown = false;
};

struct FakeFaultHandler : IDefaultFaultHandlUtil {
    void handleFault(const FaultInfo& info) override {
        tips.push_back(faultText(info));
        // A fault that takes the default route takes the overlay down here, through the singleton
        // that the fixture has replaced with FakeOverlay.
        LoadingManager::ins().hideDataLoading();
    }

    Lines tips;
};

// Exposes the calls the tests need. The operation name passed to `call` is also the key under
// which the peer's answers are scripted.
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
        // `this->` is required because the base class depends on the template parameter. The
        // delegate is a temporary that only starts the call; the command itself stays alive to
        // hear the answer.
        this->showLoading();
        ProbeDelegate(client, *this).probe();
    }

private:
    void result(Answer /*answer*/) override { _heard.emplace_back("result"); }
    // Decides the route of a fault: true brings it to fault() below, false to the default handler,
    // and then fault() is not called.
    bool omitDefaultFault() const override { return _ownFaults; }
    void fault(const FaultInfo& info) override {
        // Joins code and message, with a mark when the call itself failed. A refusal by the server
        // reads "103|text", a failed call "|text|failed".
        _heard.push_back(info.code + "|" + info.message + (info.callFailed ? "|failed" : ""));
    }

    Lines& _heard;
    bool _ownFaults;
};

class SaveCmd : public Command<void> {
public:
    // The command holds a share of the counter for as long as it lives, so the counter's use_count
    // tells a test how many commands are still alive.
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
    // The body runs after the members below are initialised, so the scope and the fakes are
    // already in place when the servers are set.
    Commands() {
        Settings::ins().useServer("http://login/");
        GameServiceLocator::ins().enterServer({.id = 3, .amfUrl = "http://game/amf"});
    }

    // Sends a probe with this scripted answer and tells whether result() was reached. Since the
    // probe leaves faults to the default handler, an empty `heard` must go with exactly one
    // "service error" tip, and a filled one with none.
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
    // Must be declared before the fakes, which are installed into it as the members below are
    // initialised.
    Scope scope;
    ScriptedPeer& peer = Scope::install<HttpTransport, ScriptedPeer>();
    FakeOverlay& overlay = Scope::install<LoadingManager, FakeOverlay>();
    FakeFaultHandler& faults = Scope::install<IDefaultFaultHandlUtil, FakeFaultHandler>();
};

TEST_F(Commands, GoToTheirClientsEndpointWithTheCurrentIdentityFirst) {
    // Sent before the user id is set, so its identity must lack vl_userid, while the save that
    // follows must carry it. Neither call is pumped, as the peer records a call when it is sent.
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
    // SaveCmd never fills userHeroId, and the field has to reach the server as unset. It is read
    // raw here, past the typed list used above.
    EXPECT_FALSE(isSet(save.args[0][0]["userHeroId"].toNumber()));
}

TEST_F(Commands, FaultsReachEitherTheCommandOrTheDefaultHandler) {
    // The same three endings are played for both routes. The first pass fills only `heard`, the
    // second only the handler's tips.
    for (const bool ownFaults : {true, false}) {
        const auto call = [&] {
            send<ProbeCmd<int>>(heard, ownFaults);
            EXPECT_TRUE(overlay.shown);
            peer.pump();
            EXPECT_FALSE(overlay.shown);
        };
        // The command gets the message whole, while the default handler shows only the piece
        // between the colons.
        peer.fault("probe", "Error:精力不足:at line 3", "103");
        call();
        peer.fail("probe");
        call();
        // A null is no int, so this answer becomes a fault without code or message: "|" for the
        // command, "service error" for the handler.
        peer.answer("probe", nullptr);
        call();
    }
    EXPECT_THAT(heard, ElementsAre("103|Error:精力不足:at line 3", "|网络不给力+.+|failed", "|"));
    EXPECT_THAT(faults.tips, ElementsAre("精力不足", "网络不给力+.+", "service error"));
}

TEST_F(Commands, AnAnswerOfTheWrongTypeIsAFault) {
    EXPECT_TRUE(accepts<Ref<UserHero>>(UserHero{}));
    EXPECT_FALSE(accepts<Ref<UserHero>>(UserSoul{}));
    // Null counts as an empty list, whereas for a plain amf::Value it is a fault.
    EXPECT_TRUE(accepts<RefList<UserHero>>(nullptr));
    EXPECT_FALSE(accepts<RefList<UserHero>>("junk"));
    EXPECT_TRUE(accepts<amf::Value>(amf::Value::map()));
    EXPECT_FALSE(accepts<amf::Value>(nullptr));
    EXPECT_FALSE(accepts<amf::Value>(7));
    EXPECT_TRUE(accepts<int>(0));
    // A number is taken as text, but an empty text is refused.
    EXPECT_TRUE(accepts<std::string>(700123));
    EXPECT_FALSE(accepts<std::string>(""));
}

TEST_F(Commands, OutliveTheirViewAndEndWithTheirAnswer) {
    const auto saves = std::make_shared<int>();
    peer.answer("save", nullptr);
    peer.hold("save");
    Owner stays;
    // This Owner is a temporary that dies at the end of the statement, so its callback must never
    // run. The command still gets its answer and counts the save.
    send<SaveCmd>(Owner().owned([&] { heard.emplace_back("gone"); }), saves);
    send<SaveCmd>(stays.owned([&] { heard.emplace_back("stays"); }), saves);
    peer.pump();
    // One share is held here and one by each of the two waiting commands.
    EXPECT_EQ(saves.use_count(), 3);

    // Answers the second command first, which shows that neither waits for the other. A release
    // delivers its answers at once, without a pump.
    peer.releaseOne("save", 1);
    peer.release("save");
    EXPECT_EQ(*saves, 2);
    EXPECT_EQ(saves.use_count(), 1);
    EXPECT_THAT(heard, ElementsAre("stays"));
}

TEST_F(Commands, TheOverlayOfACallMadeFromAnAnswerStaysUp) {
    peer.answer("save", nullptr);
    Owner view;
    // The second save is sent from inside the first one's result, so its showLoading comes before
    // the first command has ended. A hide made after the result would take down the overlay that
    // the second call needs.
    send<SaveCmd>(view.owned([] { send<SaveCmd>(Callback<>()); }));
    peer.pump();
    EXPECT_TRUE(overlay.shown);
    peer.pump();
    EXPECT_FALSE(overlay.shown);
}

TEST(FaultText, IsThePieceAfterTheFirstColonWhereThereIsOne) {
    // With "a:b:c" the text is "b". Where the piece after the first colon is empty, as in "a:" and
    // "a::c", the whole message is kept, and an empty message gives the general text.
    const std::pair<const char*, const char*> cases[] = {{"a:b", "b"},     {"a:b:c", "b"},     {"a:", "a:"},
                                                         {"a::c", "a::c"}, {"plain", "plain"}, {"", "service error"}};
    for (const auto& [message, text] : cases) EXPECT_EQ(faultText({.message = message}), text);
}

TEST_F(Commands, PingsKeepTheirFieldsWhateverTheyCarry) {
    auto& clock = Scope::install<Clock, ManualClock>(1000);
    GameStatisticsUtil& statistics = GameStatisticsUtil::ins();
    statistics.initStatistics("null", "AndroidQX", Settings::ins().pingUrl);
    // Sent while pings are disabled, so it is dropped and not kept for later: only three requests
    // are expected below.
    statistics.sendInitStatistics("unsent");
    statistics.enabledPing = true;
    statistics.sendInitStatistics("zninit");
    statistics.setUserId("7");
    // Holds characters that have a meaning in a URL. They must arrive percent-encoded, or
    // "&userId=1" would add a second user id to the request.
    statistics.sendInitStatistics("znregFail a#", "错&userId=1");
    statistics.stepCurrentTime = 1000;
    // The step began at 1000 and the clock now reads 1250, which gives time=250 in the last ping.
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
        // A negative answer decodes well but is refused by the command itself. Reporting it as
        // unreadable puts the purchase in doubt, so what it touches is fetched again and nothing
        // is noted as bought.
        if (answer < 0) return unreadable();
        _heard.emplace_back("bought");
    }
    Holdings touches() const override { return Holding::RECORD | Holding::HEROES; }

    Lines& _heard;
};

/// A fetch of one holding, by its own operation, whose answer replaces the holding whole; an answer older than what
/// has been booked is heard as such. Some, like the one of energy that the server books when asked, touch what they
/// fetch.
class FetchCmd : public QuietCommand<int> {
public:
    FetchCmd(Lines& heard, std::string operation, Holding fetched, Holdings touched = {})
        : _heard(heard), _operation(std::move(operation)), _fetched(fetched), _touched(touched) {
        // Uses the member, since the parameter of almost the same name has been moved from by now.
        ProbeDelegate(ClientConst::USER, *this).fetch(_operation);
    }

private:
    void result(int /*answer*/) override {
        // The question is put when the answer arrives, as something newer may have been booked
        // since the fetch was sent.
        _heard.push_back(replacing(_fetched) ? _operation : _operation + " (older)");
    }
    Holdings touches() const override { return _touched; }

    Lines& _heard;
    std::string _operation;
    Holding _fetched;
    Holdings _touched;
};

// Adds a manual clock and teaches Resync to fetch the record and the heroes, each by an operation
// that is scripted to succeed until a test says otherwise.
class Unsure : public Commands {
protected:
    // The clock member is installed before this body runs, so the global timer starts on manual
    // time.
    Unsure() {
        TimerManager::startGlobalTimer(0, 500ms);
        for (const auto& [holding, operation] : {std::pair{Holding::RECORD, "record"}, {Holding::HEROES, "heroes"}}) {
            Resync::ins().teach(holding,
                                [this, fetched = holding, operation = std::string(operation)](Callback<bool> settled) {
                                    sendFetch<FetchCmd>(std::move(settled), heard, operation, fetched);
                                });
            peer.answer(operation, 1);
        }
    }

    // Goes in steps of 100 ms, and a remainder counts as a full step: 250 ms makes three. Within a
    // step the timers fire before the peer is pumped, so a call sent by a timer can be answered in
    // the same step.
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
    // Each entry leaves the outcome of the purchase open in another way. The cut reply is given an
    // explicit length because it contains zero bytes.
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
        // The endings share one fixture and its peer, so calls are counted from here and not from
        // zero.
        const size_t callsBefore = peer.calls().size();
        const size_t purchasesBefore = peer.calls("probe").size();
        script();
        send<BuyCmd>(heard);
        run(300ms);
        EXPECT_THAT(heard, testing::UnorderedElementsAre("record", "heroes"));
        EXPECT_FALSE(Resync::ins().settling());
        // The purchase itself and one fetch for each of the two holdings it touches.
        EXPECT_EQ(peer.calls().size(), callsBefore + 3);
        // Long enough for the later looks of this ending to finish, so that they do not mix with
        // the calls of the next one.
        run(Resync::WATCH + 5s);
        EXPECT_EQ(peer.calls("probe").size(), purchasesBefore + 1) << "the purchase went again";
    }
}

TEST_F(Unsure, ARefusalOrAnAnswerTouchesNothingElse) {
    // A fault sent by the server is a definite no: nothing was changed, so nothing is fetched.
    // With the purchase answered below, the two purchases remain the only calls.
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
    // Settling lasts until each holding in doubt has come, and the heroes' fetch has failed.
    EXPECT_TRUE(Resync::ins().settling());
    peer.answer("heroes", 1);
    run(Resync::RETRY_PAUSE + 600ms);
    EXPECT_THAT(heard, ElementsAre("record", "heroes"));
    EXPECT_FALSE(Resync::ins().settling());
    EXPECT_EQ(peer.calls("heroes").size(), 2U);
    // The record came at the first try, so only the heroes are fetched a second time.
    EXPECT_EQ(peer.calls("record").size(), 1U);
}

TEST_F(Unsure, AHoldingAskedForWhileItsFetchIsOutIsFetchedOnceMoreAfterIt) {
    peer.fail("probe");
    peer.hold("heroes");
    send<BuyCmd>(heard);
    run(300ms);
    // Puts the heroes in doubt again while their first fetch is still held. The new request must
    // wait for that fetch and not be dropped as already under way.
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
        sendFetch<FetchCmd>(std::move(settled), heard, "record", Holding::RECORD, Holding::RECORD);
    });
    peer.answer("probe", 5);
    // Leaves a fetch of the record on its way, with its answer held back.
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
        // Makes sure that the purchase is answered before the record is released; otherwise the
        // counts below would prove nothing about the order.
        ASSERT_THAT(heard, testing::Contains("bought"));
        peer.release("record");
        run(5s);
        // One is the held fetch, the other follows the purchase, because the held answer may
        // describe the record as it was before it.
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

TEST_F(Unsure, AfterACallInDoubtTheClientLooksAgainForAWhileSoThatADeedDoneLaterIsHeardSoon) {
    peer.fail("probe");
    send<BuyCmd>(heard);
    std::vector<std::chrono::milliseconds> fetches;
    std::chrono::milliseconds now{0};
    // Notes the start of each 100 ms slice in which the record was fetched. The extra minute after
    // WATCH is there to show that the looks come to an end.
    for (; now < Resync::WATCH + 60s; now += 100ms) {
        const size_t before = peer.calls("record").size();
        run(100ms);
        if (peer.calls("record").size() > before) fetches.push_back(now);
    }
    ASSERT_GE(fetches.size(), 4U);
    EXPECT_LT(fetches.front(), 200ms);
    for (size_t index = 1; index < fetches.size(); ++index)
        EXPECT_LE(fetches[index] - fetches[index - 1], Resync::LONGEST_LOOK + 200ms) << "a deed went unheard for long";
    EXPECT_GE(fetches.back(), Resync::WATCH - Resync::LONGEST_LOOK);
    EXPECT_LE(fetches.back(), Resync::WATCH + 1s) << "the looks do not end";
    EXPECT_EQ(peer.calls("probe").size(), 1U);
    // Looks still go out long after the holdings have come, but they must not make the client
    // appear to be waiting.
    EXPECT_FALSE(Resync::ins().settling()) << "a look is not a wait";
}

TEST_F(Unsure, AnAnswerOlderThanWhatHasBeenBookedIsNotBookedAndIsAskedForAgain) {
    // A fetch answered after a purchase that was sent later.
    peer.hold("record");
    Resync::ins().ask(Holding::RECORD);
    run(300ms);
    // The purchase is sent after the held fetch and answered before it, so the record in that
    // fetch is out of date by the time it is released.
    peer.answer("probe", 5);
    send<BuyCmd>(heard);
    run(300ms);
    peer.release("record");
    run(300ms);
    // The purchase, sent while the record was on its way, asks for all it touches once more after its answer.
    EXPECT_THAT(heard, ElementsAre("bought", "heroes", "record (older)", "record"));

    // Two fetches of the same, the later answered first.
    heard.clear();
    peer.hold("heroes");
    // Sent directly and not by asking Resync, which would keep the second back until the first is
    // done. Here both have to be on their way together.
    sendSettled<FetchCmd>({}, heard, "heroes", Holding::HEROES);
    sendSettled<FetchCmd>({}, heard, "heroes", Holding::HEROES);
    run(300ms);
    // Delivers the later fetch first. The earlier one is then heard as older and leads to a third
    // fetch, the last entry expected below.
    peer.releaseOne("heroes", 1);
    peer.release("heroes");
    run(300ms);
    EXPECT_THAT(heard, ElementsAre("heroes", "heroes (older)", "heroes"));
    EXPECT_FALSE(Resync::ins().settling());
}

TEST_F(Unsure, WhatDoesNotComeIsAskedForLessAndLessOftenAndAfreshOnceTheServerAnswers) {
    peer.fail("record");
    peer.fail("heroes");
    peer.fail("probe");
    send<BuyCmd>(heard);
    run(5min);
    // Together with the lower bound this shows that the pauses grow while the server is down, yet
    // the tries do not stop.
    EXPECT_LE(peer.calls("heroes").size(), 12U) << "a server that is down is asked too often";
    EXPECT_GE(peer.calls("heroes").size(), 6U);

    // The server is back: as soon as it answers anything, what it did not answer is asked for again soon.
    peer.answer("record", 1);
    peer.answer("heroes", 1);
    while (!std::ranges::count(heard, "record")) run(100ms);
    // By now the heroes' own pause has grown long. The record's answer shows that the server is
    // back, so they must come within about one short pause.
    run(Resync::RETRY_PAUSE + 200ms);
    EXPECT_THAT(heard, testing::Contains("heroes"));
    EXPECT_FALSE(Resync::ins().settling());
}

TEST_F(Unsure, AHoldingThatWaitsForItsNextTryIsAskedForAtOnceWhenThePlayerWantsIt) {
    peer.fail("heroes");
    Resync::ins().ask(Holding::HEROES);
    // Lets several tries fail, so that the next one is some way off when askNow is called.
    run(20s);
    peer.answer("heroes", 1);
    const size_t asked = peer.calls("heroes").size();
    // The heroes are owed and go out within the next step. The record is owed nothing, so naming
    // it here causes no call.
    Resync::ins().askNow(Holding::HEROES | Holding::RECORD);
    run(100ms);
    EXPECT_EQ(peer.calls("heroes").size(), asked + 1);
    EXPECT_THAT(heard, ElementsAre("heroes"));
    EXPECT_TRUE(peer.calls("record").empty()) << "what is not owed is not asked for";
}

TEST_F(Unsure, AFetchInPartsIsToldWhetherOnlyWhatDidNotComeIsOwed) {
    std::vector<bool> agains;
    std::vector<Callback<bool>> pending;
    // `again` is true when a fetch only repeats what did not come, and false when the whole
    // holding is owed. The callbacks are kept in `pending`, so the test itself settles each fetch,
    // the newest being at the back.
    Resync::ins().teachInParts(Holding::SHOPS, [&](Callback<bool> settled, bool again) {
        agains.push_back(again);
        pending.push_back(std::move(settled));
    });
    Resync::ins().ask(Holding::SHOPS);
    pending.back()(false);
    run(Resync::RETRY_PAUSE + 600ms);
    pending.back()(false);
    Resync::ins().ask(Holding::SHOPS); // a new call in doubt: all of it is owed again
    // Allows for a longer pause than the first wait, as two tries in a row have failed.
    run(Resync::RETRY_PAUSE * 2 + 600ms);
    pending.back()(true);
    EXPECT_THAT(agains, ElementsAre(false, true, false));
    EXPECT_FALSE(Resync::ins().settling());
}

} // namespace
} // namespace kordane
