/*
 * Tests remote calls over real sockets on the loopback interface, with replies, faults, broken
 * answers and servers that are silent, slow or endless. A call only queues work: its callback runs
 * while the test thread pumps the transport, and the HTTP server answers on a thread of its own.
 * Each test therefore pumps until nothing is pending or a reply has come, and the last three also
 * measure how long that took.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/vos/VosMap.h"
#include "platform/amf/Codec.h"
#include "platform/core/Time.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/RemotingConnection.h"

namespace kordane {

namespace {

using Status = RemoteReply::Status;

/// Calls over real HTTP to a server on the loopback interface.
class Remoting : public testing::Test {
protected:
    Remoting() {
        serve("/echo", 200, [](const amf::Message& call) { return packetOf(call.result(call.body)); });
        serve("/fault", 200, [](const amf::Message& call) {
            return packetOf(call.fault(amf::Value::map({{"code", "103"}})));
        });
        serve("/error-status", 500, [](const amf::Message& call) { return packetOf(call.result(1)); });
        // Sends the call itself back: a well-formed packet that holds neither a result nor a
        // fault.
        serve("/no-reply", 200, [](const amf::Message& call) { return packetOf(call); });
        serve("/not-amf", 200, [](const amf::Message&) { return "<html>"; });
        // Begins with a valid reply, so only the size, more than amf::MAX_BYTES in all, can make
        // it fail.
        serve("/oversized", 200,
              [](const amf::Message& call) { return packetOf(call.result(1)) + std::string(amf::MAX_BYTES, 0); });
        server.Get("/ping.gif", [this](const httplib::Request& request, httplib::Response&) {
            pinged = request.get_param_value("event") == "a&b";
        });
        // The system picks a free port, so the address is known only once the server is bound.
        // Waiting until it runs keeps a test from calling, or stopping, a server that has not
        // started yet.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The thread has to be joined before its member is destroyed, since destroying a joinable
    // std::thread ends the program.
    ~Remoting() override { stopServer(); }

    static std::string packetOf(const amf::Message& message) { return amf::encodePacket({.messages = {message}}); }

    void serve(const std::string& path, int status, const std::function<std::string(const amf::Message&)>& reply) {
        server.Post(path, [=](const httplib::Request& request, httplib::Response& response) {
            // A call sent with another content type gets 415 in place of the route's status, so
            // the tests for results and faults check that header too.
            response.status = request.get_header_value("Content-Type") == amf::CONTENT_TYPE ? status : 415;
            response.set_content(reply(amf::decodePacket(request.body).messages.at(0)), amf::CONTENT_TYPE);
        });
    }

    void stopServer() {
        server.stop();
        // A test may already have stopped the server itself; the destructor then comes here a
        // second time and finds nothing to join.
        if (serving.joinable()) serving.join();
    }

    void settle() {
        // Pumps before it first looks at the count, and again after each wait of at most 100 ms.
        // Calls started from a reply are pending too, so they are also waited for.
        for (transport.pump(); transport.pendingCount() > 0; transport.pump()) transport.waitForActivity(100ms);
    }

    RemoteReply call(const std::string& url) {
        std::vector<RemoteReply> replies;
        // The connection is a temporary and is gone before the reply comes, so a call must not
        // depend on it. The callback writes to a local vector, which is why settle() has to finish
        // before this returns.
        RemotingConnection(url, VosMap::ins()).call("client.operation", {"忍者", 7}, [&](const RemoteReply& reply) {
            replies.push_back(reply);
        });
        EXPECT_TRUE(replies.empty()) << "a reply came before the pump";
        settle();
        EXPECT_EQ(replies.size(), 1U);
        return replies.at(0);
    }

    // Declared first, because the transport is installed while the members are being initialised,
    // and destroyed last.
    Scope scope;
    CurlTransport& transport = Scope::install<HttpTransport, CurlTransport>();
    httplib::Server server;
    std::thread serving;
    std::string base;
    // Set on the server's thread and read on the test's.
    std::atomic<bool> pinged = false;
};

TEST_F(Remoting, BringsResultsAndFaults) {
    const RemoteReply result = call(base + "/echo");
    EXPECT_EQ(result.status, Status::Result);
    EXPECT_THAT(result.value.texts(), testing::ElementsAre("忍者", "7"));

    const RemoteReply fault = call(base + "/fault");
    EXPECT_EQ(fault.status, Status::Fault);
    EXPECT_EQ(fault.value["code"].toText(), "103");
}

TEST_F(Remoting, AnythingElseIsAFailedCall) {
    for (const char* path : {"/error-status", "/no-reply", "/not-amf", "/oversized"}) {
        EXPECT_EQ(call(base + path).status, Status::CallFailed) << path;
    }
    EXPECT_EQ(call("").status, Status::CallFailed);
    // Nothing listens on the port any more, so this covers a connection that cannot be made,
    // unlike the bad answers above.
    stopServer();
    EXPECT_EQ(call(base + "/echo").status, Status::CallFailed);
}

TEST_F(Remoting, OpensOnlyHttpAddresses) {
    // This protocol would send any bytes to the port, and here they spell a ping.
    transport.get("gopher" + base.substr(4) +
                  "/_GET%20/ping.gif%3Fevent=a%2526b%20HTTP/1.1%0D%0AConnection:%20close%0D%0A");
    settle();
    EXPECT_FALSE(pinged);

    // The same request over HTTP does arrive, which shows that the route works and that the
    // silence above came from the scheme. The escaped %26 reaches the server as an ampersand
    // within the value.
    transport.get(base + "/ping.gif?event=a%26b");
    settle();
    EXPECT_TRUE(pinged);
}

TEST_F(Remoting, AReplyMayStartFurtherCalls) {
    // Must live until settle() has returned, since the callbacks use it by reference to start the
    // second calls.
    const RemotingConnection connection(base + "/echo", VosMap::ins());
    std::vector<int> heard;
    // The echo brings 1 back, the callback sends 10, and the second reply adds 10 to the list. The
    // three chains run side by side, so their order is open.
    for (const int first : {1, 2, 3}) {
        connection.call("a.b", {first}, [&](const RemoteReply& reply) {
            connection.call("a.b", {reply.value[0].toInt() * 10},
                            [&](const RemoteReply& second) { heard.push_back(second.value[0].toInt()); });
        });
    }
    settle();
    EXPECT_THAT(heard, testing::UnorderedElementsAre(10, 20, 30));
    // Not pumped again: the transport goes away with the fixture's scope while this call is open,
    // and its callback must not run then.
    connection.call("a.b", {}, [](const RemoteReply&) { ADD_FAILURE() << "a call outlived its transport"; });
}

/// A port on the loopback interface whose connections the system takes, and nobody ever answers.
class SilentPort {
public:
    // Port 0 lets the system choose, and getsockname writes the chosen port back into the address.
    // Nothing accepts during the test, but the system completes connections into the listen queue,
    // so a client can connect and send and then hears nothing.
    SilentPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        EXPECT_EQ(bind(_socket, generic, length), 0);
        EXPECT_EQ(listen(_socket, 8), 0);
        EXPECT_EQ(getsockname(_socket, generic, &length), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/amf";
    }

    ~SilentPort() { close(_socket); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    /// The connections that have been made to it so far.
    int connections() const {
        int count = 0;
        // The socket does not block, so accept4 fails once the queue is empty and ends the loop.
        // Taking a connection removes it from the queue, so a second call would count only later
        // ones.
        for (int taken; (taken = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; ++count) close(taken);
        return count;
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

TEST(SilentServer, ACallThatIsNeverAnsweredFailsWhenItsTimeIsUpAndIsNotSentAgain) {
    constexpr std::chrono::milliseconds LIMIT = 1s;
    Scope scope;
    CurlTransport& transport = Scope::install<HttpTransport, CurlTransport>(LIMIT);
    const SilentPort port;

    std::vector<RemoteReply> replies;
    const auto start = std::chrono::steady_clock::now();
    RemotingConnection(port.url, VosMap::ins()).call("shopClient.buy", {7}, [&](const RemoteReply& reply) {
        replies.push_back(reply);
    });
    const auto waited = [&] { return std::chrono::steady_clock::now() - start; };
    // The extra ten seconds only end the loop if the call never finishes; the assertion below then
    // reports it.
    for (transport.pump(); replies.empty() && waited() < LIMIT + 10s; transport.pump())
        transport.waitForActivity(100ms);

    ASSERT_EQ(replies.size(), 1U) << "the call is still open";
    EXPECT_EQ(replies[0].status, Status::CallFailed);
    // With a limit of one second, the failure has to come between 0.9 and 1.5 seconds.
    EXPECT_GT(waited(), LIMIT * 9 / 10) << "it gave up before its time";
    EXPECT_LT(waited(), LIMIT * 3 / 2) << "it waited on past its time";
    EXPECT_EQ(transport.pendingCount(), 0U);
    // Sending the call again would have shown up as a second connection.
    EXPECT_EQ(port.connections(), 1);
}

/// The replies to one call served by `server` on a loopback port, and how long they took to come, or `patience`.
std::pair<std::vector<RemoteReply>, std::chrono::steady_clock::duration> callServedBy(
    httplib::Server& server, CurlTransport& transport, std::chrono::milliseconds patience) {
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    std::vector<RemoteReply> replies;
    const auto start = std::chrono::steady_clock::now();
    RemotingConnection("http://127.0.0.1:" + std::to_string(port) + "/amf", VosMap::ins())
        .call("shopClient.buy", {7}, [&](const RemoteReply& reply) { replies.push_back(reply); });
    for (transport.pump(); replies.empty() && std::chrono::steady_clock::now() - start < patience; transport.pump())
        transport.waitForActivity(100ms);
    // Taken before the server is stopped, since stopping and joining may take time that is not
    // part of the call.
    const auto waited = std::chrono::steady_clock::now() - start;
    server.stop();
    serving.join();
    return {std::move(replies), waited};
}

TEST(SlowServer, AnAnswerThatKeepsComingIsHeardWholeHoweverLongItTakes) {
    // Static, so that the lambdas below can use it without capturing it.
    static constexpr std::chrono::milliseconds LIMIT = 1s;
    Scope scope;
    CurlTransport& transport = Scope::install<HttpTransport, CurlTransport>(LIMIT);
    httplib::Server server;
    // Three times the limit in all, but never a pause as long as it.
    server.Post("/amf", [](const httplib::Request& request, httplib::Response& response) {
        const amf::Message call = amf::decodePacket(request.body).messages.at(0);
        const std::string answer = amf::encodePacket({.messages = {call.result(std::string(1000, 'x'))}});
        response.set_chunked_content_provider(
            amf::CONTENT_TYPE, [answer, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                // The provider is called again and again, and `sent` keeps its place between
                // calls, which is why the lambda is mutable.
                if (sent >= answer.size()) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(LIMIT / 4);
                // An answer of 1040 bytes goes out in pieces of 87, eleven full ones and a last
                // one of 83. Twelve pauses of 250 ms make three seconds.
                const size_t piece = std::min(answer.size() - sent, answer.size() / 12 + 1);
                sink.write(answer.data() + sent, piece);
                sent += piece;
                return true;
            });
    });
    const auto [replies, waited] = callServedBy(server, transport, LIMIT * 10);

    ASSERT_EQ(replies.size(), 1U) << "the call is still open";
    EXPECT_EQ(replies[0].status, Status::Result) << "a flowing answer was cut off";
    EXPECT_EQ(replies[0].value.toText(), std::string(1000, 'x'));
    // Makes sure the answer really took longer than the limit, or the test would prove nothing.
    EXPECT_GT(waited, LIMIT * 2);
}

TEST(TricklingServer, ACallWhoseAnswerNeverEndsFailsAfterSixStallLimitsAndIsNotSentAgain) {
    static constexpr std::chrono::milliseconds LIMIT = 500ms;
    Scope scope;
    CurlTransport& transport = Scope::install<HttpTransport, CurlTransport>(LIMIT);
    httplib::Server server;
    // Counted on the server's threads and compared on the test's.
    std::atomic<int> calls = 0;
    // A byte now and then, for ever: never a pause as long as the limit.
    server.Post("/amf", [&](const httplib::Request&, httplib::Response& response) {
        ++calls;
        response.set_chunked_content_provider(amf::CONTENT_TYPE, [](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(LIMIT / 4);
            // The length is given because the byte is a zero. The provider never calls done(); it
            // ends when a write fails, which happens after the client has closed the connection,
            // and only then can the server stop.
            return sink.write("\0", 1);
        });
    });
    const auto [replies, waited] = callServedBy(server, transport, LIMIT * 20);

    ASSERT_EQ(replies.size(), 1U) << "the call is still open";
    EXPECT_EQ(replies[0].status, Status::CallFailed);
    // Six limits of 500 ms are 3 seconds, and the bounds around them are 2.75 and 4 seconds.
    EXPECT_GT(waited, LIMIT * 55 / 10);
    EXPECT_LT(waited, LIMIT * 8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transport.pendingCount(), 0U);
}

} // namespace

} // namespace kordane
