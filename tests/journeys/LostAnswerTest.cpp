/*
 * Checks that the client comes to hold what the server did even when the answer never arrived.
 * Both tests put a function between the client and the server that passes the call on first and
 * drops the answer afterwards, so the books change while the client sees a failure. The client
 * then has to fetch the changed holdings by itself, which `holdsAsServer` confirms. The second
 * test keeps dropping answers for a while, to see that the client slows down and still recovers.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "module/dailylogin/controller/DailyLoginCmds.h"
#include "module/inforoom/controller/AwardCmds.h"
#include "platform/amf/Codec.h"
#include "support/client/Holdings.h"

namespace kordane {
namespace {

/// The server carries out the next call of that operation, and its answer is lost on the way back.
void loseAnswerOf(Driver& player, const std::string& operation) {
    // Wraps the relay already in place, which is fetched before `relayTo` replaces it. `lost`
    // lives in the lambda, so one answer is dropped and later calls of the same operation get
    // theirs.
    ScriptedPeer& peer = player.peer();
    peer.relayTo(
        [relay = peer.relay(), operation, lost = false](const std::string& url, const std::string& body) mutable {
            // The server has to act before the answer is dropped; the other way round, the call
            // would merely be refused.
            HttpTransport::Response answer = relay(url, body);
            // An empty body holds no packet to decode. The dot makes the whole operation name
            // match, not just the end of a longer one.
            if (!lost && !body.empty() && amf::decodePacket(body).messages.at(0).target.ends_with("." + operation)) {
                lost = true;
                return HttpTransport::Response{};
            }
            return answer;
        });
}

TEST(LostAnswer, LeavesTheClientHoldingWhatTheServerDid) {
    struct Case {
        const char* operation;
        std::function<void(DemoPlayer&)> claim;
    };
    const Case cases[] = {
        {"acquireDailyLogin", [](DemoPlayer&) { send<GetDailyAward>(); }},
        {"acquireUserActivity", [](DemoPlayer&) { send<ExchangeAwardCmd>("KORDANE", Callback<>{}); }},
        {"acquireSysAwards",
         [](DemoPlayer& player) {
             send<GetSysAwardsListCmd>(Callback<>{});
             player.settle();
             const RefList<UserSysAward>& tasks = GameModel::ins().sysAwardList;
             const auto due = std::ranges::find_if(tasks, [](const auto& task) { return task->isCanAward != 0; });
             // A failure here leaves only this lambda; the claim is then not sent, and the loop
             // goes on.
             ASSERT_NE(due, tasks.end());
             send<GetSysAward>(*due, Callback<>{});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.operation);
        // Makes the daily award due.
        DemoPlayer player([](localserver::Player& books) { books.lastLoginAwardDay = 0; });
        const std::string before = localserver::encodePlayer(std::make_shared<localserver::Player>(player.books()));
        loseAnswerOf(player, each.operation);
        each.claim(player);
        player.wait(3s);

        // Had the server done nothing, client and server would agree anyway and the last check
        // would prove nothing.
        EXPECT_NE(localserver::encodePlayer(std::make_shared<localserver::Player>(player.books())), before)
            << "the server did something";
        EXPECT_TRUE(holdsAsServer(player));
    }
}

TEST(LostAnswer, AServerThatIsDownIsAskedLessAndLessOftenAndHeldAgainSoonAfterItIsBack) {
    DemoPlayer player([](localserver::Player& books) { books.lastLoginAwardDay = 0; });
    ScriptedPeer& peer = player.peer();
    bool down = false;
    // The claim is carried out, and then the server is gone.
    peer.relayTo([&, served = peer.relay()](const std::string& url, const std::string& body) {
        const bool claim =
            !body.empty() && amf::decodePacket(body).messages.at(0).target.ends_with(".acquireDailyLogin");
        HttpTransport::Response answer = served(url, body);
        // Set before the return, so the claim's own answer is the first to be lost, though the
        // claim has been carried out.
        if (claim) down = true;
        return down ? HttpTransport::Response{} : answer;
    });
    send<GetDailyAward>();
    const size_t before = peer.calls().size();
    player.wait(80s);
    // On average at most one call every two seconds; tries at a short, fixed pause would go beyond
    // that.
    EXPECT_LE(peer.calls().size() - before, 40U) << "a server that is down is asked again and again";

    // Within the longest pause, and then at once for all the rest.
    down = false;
    player.wait(Resync::LONGEST_PAUSE + Resync::RETRY_PAUSE + 1s);
    player.settle();
    // Agreement counts only once the client has finished asking.
    EXPECT_FALSE(Resync::ins().settling());
    EXPECT_TRUE(holdsAsServer(player));
}

} // namespace
} // namespace kordane
