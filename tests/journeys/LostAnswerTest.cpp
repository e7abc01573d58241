#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "module/dailylogin/controller/DailyLoginCmds.h"
#include "module/inforoom/controller/AwardCmds.h"
#include "platform/amf/Codec.h"
#include "support/client/Holdings.h"

namespace kordane {
namespace {

/// The server carries out the next call of that operation, and its answer is lost on the way back.
void loseAnswerOf(Driver& player, const std::string& operation) {
    ScriptedPeer& peer = player.peer();
    peer.relayTo(
        [relay = peer.relay(), operation, lost = false](const std::string& url, const std::string& body) mutable {
            HttpTransport::Response answer = relay(url, body);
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
             ASSERT_NE(due, tasks.end());
             send<GetSysAward>(*due, Callback<>{});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.operation);
        DemoPlayer player([](localserver::Player& books) { books.lastLoginAwardDay = 0; });
        const std::string before = localserver::encodePlayer(std::make_shared<localserver::Player>(player.books()));
        loseAnswerOf(player, each.operation);
        each.claim(player);
        player.wait(3s);

        EXPECT_NE(localserver::encodePlayer(std::make_shared<localserver::Player>(player.books())), before)
            << "the server did something";
        EXPECT_TRUE(holdsAsServer(player));
    }
}

} // namespace
} // namespace kordane
