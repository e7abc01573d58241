#pragma once

#include <atomic>
#include <chrono>

#include "localserver/host/GameServer.h"
#include "platform/core/Clock.h"

namespace kordane {

namespace localserver {
class HttpHost;
}

/// The local server inside a test: an in-memory database, a seed, and a clock that moves only when told to. It starts
/// at `ManualClock`'s default, a Friday at 10:00, and its days roll over at midnight UTC.
///
///     LocalServer server;
///     const int me = server.addDemoPlayer();              // logs in with EMAIL and PASSWORD
///     server.edit(me, [](localserver::Player& player) { player.energy = 0; });
///     ... point the client at server.url() ...
///     EXPECT_EQ(server.player(me).gold, 100);
class LocalServer {
public:
    static constexpr const char* EMAIL = "player@example.com";
    static constexpr const char* PASSWORD = "secret";

    struct Reply {
        bool ok = false;
        amf::Value value; ///< the result, or the fault's "code" and "message"
    };

    explicit LocalServer(uint64_t seed = 1);
    ~LocalServer();

    /// The base address, on a free loopback port. The server listens from the first use on.
    const std::string& url();
    std::string amfUrl() { return url() + localserver::AMF_PATH; }
    /// Where the client sends the payment's notice, with the key that the server gives it in `init`.
    std::string payUrl() { return url() + localserver::PAY_PATH + "?" + localserver::PAY_KEY + "=" + _game.payKey(); }

    // Time

    int64_t nowMs() const { return _nowMs; }
    void setNowMs(int64_t epochMs) { _nowMs = epochMs; }
    void advance(std::chrono::milliseconds time) { _nowMs += time.count(); }

    // Prepared players. Each gives the user id; the password is always PASSWORD.

    /// Has no player yet, so the guide starts at the story.
    int addAccount(const std::string& email = EMAIL);
    /// Has followed the guide up to that step, 1 to 8.
    int addPlayerAtGuideStep(int step, const std::string& email = EMAIL);
    /// Level 1 with the guide's heroes in the line-up and the first gate won; every first-visit hint is still due.
    int addPlayerPastGuide(const std::string& email = EMAIL);
    /// The player of `--demo`; see localserver/tables/demo.json.
    int addDemoPlayer(const std::string& email = EMAIL);

    // State

    /// A copy of what the server holds now.
    localserver::Player player(int userId);
    void edit(int userId, const std::function<void(localserver::Player&)>& change);
    const localserver::Tables& tables() const { return _game.tables(); }
    localserver::GameServer& game() { return _game; }

    // Calls

    /// "client.operation ok" or "client.operation fault" for every call served, in order.
    std::vector<std::string> calls() const;
    /// The response to a request's body, with no socket between; nothing where HTTP would answer 400.
    std::optional<std::string> answer(std::string_view body) { return _game.answer(body); }
    /// Sends "client.operation" as that user, through the real codec.
    Reply call(int userId, const std::string& name, std::vector<amf::Value> arguments = {});
    /// The player's saved line-up as a fight call sends it, with a partner unless that is 0.
    RefList<Embattle> embattles(int userId, int partnerId = 0);

    // Fights. They cost nothing, change nothing and carry no rewards; localserver/fight/Simulator.h takes any teams.

    /// The record of that player's line-up against a gate. Computer players (1001, the strongest, to 1100) serve too.
    amf::Value gateFight(int userId, int gateId, uint64_t seed);
    amf::Value arenaFight(int userId, int opponentId, uint64_t seed);

private:
    localserver::Settings settings(uint64_t seed);
    int addPlayer(const std::string& email, const std::function<void(localserver::Call&)>& prepare);

    std::atomic<int64_t> _nowMs = ManualClock::DEFAULT_START_MS;
    mutable std::mutex _callsMutex;
    std::vector<std::string> _calls;
    localserver::GameServer _game;
    std::unique_ptr<localserver::HttpHost> _host;
};

} // namespace kordane
