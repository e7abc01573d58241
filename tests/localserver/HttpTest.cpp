#include <future>
#include <set>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>

#include "foundation/vos/VosMap.h"
#include "localserver/ServerFixture.h"
#include "localserver/host/HttpHost.h"
#include "platform/amf/Codec.h"

namespace kordane::localserver {
namespace {

using namespace std::chrono_literals; // NOLINT(google-build-using-namespace)

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// A raw connection, for what no well-behaved client would send.
class Connection {
public:
    explicit Connection(int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Connection() { close(_socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void send(std::string_view bytes) const { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Whether the server ends the connection within that time.
    bool endsWithin(std::chrono::milliseconds time) const {
        const auto until = std::chrono::steady_clock::now() + time;
        for (auto left = time; left > 0ms;
             left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())) {
            pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) return false;
            char received[512];
            if (recv(_socket, received, sizeof received, 0) <= 0) return true;
        }
        return false;
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

/// The server through its HTTP host, as the client and everything else on the machine reach it.
class OverHttp : public ServerFixture {
protected:
    OverHttp() { server.url(); } // before any thread asks for it

    httplib::Client http() {
        httplib::Client client(server.url());
        client.set_read_timeout(answerTime);
        return client;
    }

    amf::Message message(const std::string& name, std::vector<Value> arguments = {}) const {
        arguments.insert(arguments.begin(), Value::map({{"vl_userid", std::to_string(me)}}));
        return amf::Message::call(name, std::move(arguments));
    }
    std::string packet(const std::string& name, std::vector<Value> arguments = {}) const {
        return amf::encodePacket({.messages = {message(name, std::move(arguments))}});
    }

    /// The status, or 0 when nothing came back.
    int post(const std::string& body, const httplib::Headers& headers = {}, const char* type = amf::CONTENT_TYPE) {
        const httplib::Result response = http().Post(AMF_PATH, headers, body, type);
        return response ? response->status : 0;
    }

    LocalServer::Reply call(const std::string& name, std::vector<Value> arguments = {}) {
        const httplib::Result response = http().Post(AMF_PATH, packet(name, std::move(arguments)), amf::CONTENT_TYPE);
        EXPECT_TRUE(response && response->status == 200) << name << " " << response.error();
        if (!response || response->status != 200) return {};
        const amf::Message reply = amf::decodePacket(response->body, VosMap::ins()).messages.at(0);
        return {reply.target.ends_with("/onResult"), reply.body};
    }

    std::string payUrl() { return call("mainClient.init").value["payUrl"].toText(); }

    /// Far more than a call takes, and less than the library's own wait for a silent connection.
    std::chrono::seconds answerTime = 2s;

    int notify(const std::string& address, const std::string& orderId) {
        const httplib::Result response = http().Get(address + "&orderId=" + orderId);
        return response ? response->status : 0;
    }
};

TEST_F(OverHttp, TakesOnlyWhatTheGameClientSends) {
    me = server.addDemoPlayer();
    const std::string buy = packet("shopClient.buyEnergyProp", {1});
    const std::string port = std::to_string(portOf(server.url()));
    const int crystals = state().crystals;

    struct Case {
        const char* what;
        httplib::Headers headers;
        const char* type;
        int status;
    };
    const Case refused[] = {
        {"a web page's form", {}, "text/plain", 415},
        {"a web page's script", {{"Origin", "http://example.com"}}, amf::CONTENT_TYPE, 403},
        {"even from the server's own address", {{"Origin", "http://127.0.0.1:" + port}}, amf::CONTENT_TYPE, 403},
        {"a page whose name has come to mean this machine", {{"Host", "example.com:" + port}}, amf::CONTENT_TYPE, 403},
        {"another port", {{"Host", "127.0.0.1:1"}}, amf::CONTENT_TYPE, 403},
        {"a body that unpacks", {{"Content-Encoding", "identity"}}, amf::CONTENT_TYPE, 415},
        {"a body of chunks", {{"Transfer-Encoding", "chunked"}}, amf::CONTENT_TYPE, 415},
    };
    for (const auto& [what, headers, type, status] : refused) {
        EXPECT_EQ(post(buy, headers, type), status) << what;
    }
    EXPECT_EQ(state().crystals, crystals);

    int left = crystals;
    for (const std::string& host : {"127.0.0.1:" + port, "LocalHost:" + port}) {
        EXPECT_EQ(post(buy, {{"Host", host}}, "application/x-amf; charset=binary"), 200) << host;
        EXPECT_LT(state().crystals, std::exchange(left, state().crystals)) << host;
    }

    httplib::Client gzip = http();
    gzip.set_compress(true);
    EXPECT_EQ(gzip.Post(AMF_PATH, buy, amf::CONTENT_TYPE)->status, 415);

    const amf::Message twice = message("shopClient.buyEnergyProp", {1});
    EXPECT_EQ(post(amf::encodePacket({.messages = {twice, twice}})), 400);
    EXPECT_EQ(state().crystals, left);
}

TEST_F(OverHttp, BooksAPaymentOnlyFromTheGameClient) {
    me = server.addPlayerPastGuide();
    const int crystals = state().crystals;
    const std::string address = payUrl();
    ASSERT_THAT(address, testing::StartsWith(PAY_PATH + std::string("?")));
    const std::string order = call("paymentClient.generateEncryptUserOrder", {2}).value.toText();

    EXPECT_EQ(notify(PAY_PATH + std::string("?x="), order), 403);
    EXPECT_EQ(notify(address + "0", order), 403);
    EXPECT_EQ(notify(address.substr(0, address.size() - 1), order), 403);
    EXPECT_EQ(state().crystals, crystals);

    EXPECT_EQ(notify(address, order), 200);
    EXPECT_GT(state().crystals, crystals);
    EXPECT_EQ(notify(address, order + "0"), 404);
}

TEST_F(OverHttp, KeepsOnlyTheNewestUnpaidOrders) {
    me = server.addPlayerPastGuide();
    server.edit(me, [this](Player& piledUp) {
        for (int i = 1; i <= 30; ++i) {
            piledUp.orders.push_back(std::make_shared<Order>(Order{std::to_string(me) + "-" + std::to_string(i), 2}));
        }
    });
    EXPECT_EQ(call("paymentClient.generateEncryptUserOrder", {2}).value.toText(), std::to_string(me) + "-31");
    EXPECT_EQ(state().orders.size(), 10);
    server.edit(me, [](Player& piledUp) { piledUp.orders.clear(); });

    std::vector<std::string> orders;
    for (int i = 0; i < 25; ++i) orders.push_back(call("paymentClient.generateEncryptUserOrder", {2}).value.toText());
    const std::string address = payUrl();
    EXPECT_EQ(notify(address, orders[20]), 200);
    for (int i = 0; i < 25; ++i) orders.push_back(call("paymentClient.generateEncryptUserOrder", {2}).value.toText());

    EXPECT_EQ(std::set(orders.begin(), orders.end()).size(), orders.size());
    EXPECT_EQ(state().orders.size(), 10);
    EXPECT_EQ(notify(address, orders[39]), 404);
    EXPECT_EQ(notify(address, orders[40]), 200);
    const int crystals = state().crystals;
    EXPECT_EQ(notify(address, orders[20]), 200);
    EXPECT_EQ(state().crystals, crystals);
    EXPECT_FALSE(call("paymentClient.queryEncryptUserOrder", {orders[0]}).ok);
    EXPECT_EQ(call("paymentClient.queryEncryptUserOrder", {orders[20]}).value["status"].toInt(), 2);
    EXPECT_TRUE(call("paymentClient.queryEncryptUserOrder", {orders[49]}).ok);

    // What a paid order leaves behind does not grow with their number.
    const size_t stored = encodePlayer(std::make_shared<Player>(state())).size();
    for (int i = 0; i < 100; ++i) {
        orders.push_back(call("paymentClient.generateEncryptUserOrder", {2}).value.toText());
        ASSERT_EQ(notify(address, orders.back()), 200);
    }
    EXPECT_LE(encodePlayer(std::make_shared<Player>(state())).size(), stored + 32);
    EXPECT_EQ(notify(address, orders[60]), 200);
    EXPECT_EQ(state().crystals, crystals + 100 * 60);
}

TEST_F(OverHttp, TakesThePaidOrdersThatAnEarlierVersionKeptInFull) {
    me = server.addPlayerPastGuide();
    server.edit(me, [this](Player& earlier) {
        for (int i = 1; i <= 3; ++i) {
            earlier.orders.push_back(
                std::make_shared<Order>(Order{std::to_string(me) + "-" + std::to_string(i), 2, i != 2}));
        }
    });
    EXPECT_EQ(state().orders.size(), 1);
    const int crystals = state().crystals;
    const std::string address = payUrl();
    EXPECT_EQ(notify(address, std::to_string(me) + "-3"), 200);
    EXPECT_EQ(state().crystals, crystals);
    EXPECT_EQ(notify(address, std::to_string(me) + "-2"), 200);
    EXPECT_GT(state().crystals, crystals);
    EXPECT_EQ(call("paymentClient.generateEncryptUserOrder", {2}).value.toText(), std::to_string(me) + "-4");
}

TEST_F(OverHttp, PausesAnAccountAfterAFewWrongPasswords) {
    me = server.addPlayerPastGuide();
    server.addPlayerPastGuide("other@example.com");
    const std::string wrong = "error:用户名或密码错误";
    const std::string paused = "error:密码错误次数太多，请稍后再试";
    const std::chrono::milliseconds firstPause(LoginAttempts::FIRST_PAUSE_MS);

    struct Step {
        std::chrono::milliseconds wait;
        const char* email;
        const char* password;
        std::string answer; ///< empty for a login
    };
    std::vector<Step> steps(LoginAttempts::FREE_FAILURES, {0ms, LocalServer::EMAIL, "wrong", wrong});
    steps.insert(steps.end(), {
                                  {0ms, LocalServer::EMAIL, LocalServer::PASSWORD, paused},
                                  {0ms, "other@example.com", LocalServer::PASSWORD, ""},
                                  {firstPause - 1ms, LocalServer::EMAIL, LocalServer::PASSWORD, paused},
                                  {1ms, LocalServer::EMAIL, "wrong", wrong},
                                  {2 * firstPause - 1ms, LocalServer::EMAIL, LocalServer::PASSWORD, paused},
                                  {1ms, LocalServer::EMAIL, LocalServer::PASSWORD, ""},
                                  {0ms, LocalServer::EMAIL, "wrong", wrong},
                                  {0ms, LocalServer::EMAIL, LocalServer::PASSWORD, ""},
                              });
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& [wait, email, password, answer] = steps[i];
        server.advance(wait);
        const LocalServer::Reply reply = call("commonClient.loginUser", {email, password});
        EXPECT_EQ(reply.ok ? "" : reply.value["message"].toText(), answer) << "step " << i;
    }
}

TEST_F(OverHttp, AnotherPlayersSlowPasswordHoldsNobodyUp) {
    me = server.addPlayerPastGuide();
    const int slow = server.addAccount("slow@example.com");
    answerTime = 30s;
    // The hash records its own cost; this one takes a second or more to check.
    std::string hash = hashPassword("right", HashCost::Least);
    hash.replace(hash.find(",t=1,"), 5, ",t=1000000,");
    server.game().transact(0, [&](Call& other) { other.database.saveAccount("slow@example.com", {slow, hash}); });

    const auto start = std::chrono::steady_clock::now();
    std::future<LocalServer::Reply> login = std::async(std::launch::async, [this] {
        return call("commonClient.loginUser", {"slow@example.com", "x"});
    });
    // Long after the login has begun, when it would hold the lock for all of its hash.
    bool servedMeanwhile = false;
    while (!servedMeanwhile && login.wait_for(0s) == std::future_status::timeout) {
        EXPECT_TRUE(call("userClient.userInfo").ok);
        servedMeanwhile =
            std::chrono::steady_clock::now() - start > 200ms && login.wait_for(0s) == std::future_status::timeout;
    }
    EXPECT_TRUE(servedMeanwhile);
    EXPECT_EQ(login.get().value["message"].toText(), "error:用户名或密码错误");
}

TEST_F(OverHttp, SlowConnectionsLeaveRoomForTheGame) {
    me = server.addPlayerPastGuide();
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < 8; ++i) {
        slow.push_back(std::make_unique<Connection>(portOf(server.url())));
        slow.back()->send("POST /a/app/game/ms/amf HTTP/1.1\r\n");
    }
    EXPECT_TRUE(call("userClient.userInfo").ok);
}

TEST_F(OverHttp, AThousandIdleOrTricklingConnectionsLeaveTheGameItsSecond) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096)); // both ends are ours
    setrlimit(RLIMIT_NOFILE, &files);
    me = server.addPlayerPastGuide();
    std::vector<std::unique_ptr<Connection>> held;
    for (int i = 0; i < 1000; ++i) {
        held.push_back(std::make_unique<Connection>(portOf(server.url())));
        if (i % 2 == 1) held.back()->send("POST /a/app/game/ms/amf HTTP/1.1\r\n");
    }
    for (size_t i = 1; i < held.size(); i += 2) held[i]->send("X-Line: 1\r\n");

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(call("userClient.userInfo").ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(OverHttp, EndsARequestThatTakesTooLongInAll) {
    const HttpHost host(server.game(), 0, 300ms);
    const Connection trickling(portOf(host.url()));
    trickling.send("POST /a/app/game/ms/amf HTTP/1.1\r\n");
    bool ended = false;
    for (int line = 0; line < 30 && !ended; ++line) {
        trickling.send("X-Line: " + std::to_string(line) + "\r\n");
        ended = trickling.endsWithin(100ms);
    }
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace kordane::localserver
