#include "localserver/host/HttpHost.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sodium.h>

#include "localserver/host/GameServer.h"

namespace kordane::localserver {

namespace {

using namespace std::string_view_literals; // NOLINT(google-build-using-namespace)
using std::chrono::steady_clock;

constexpr const char* LOOPBACK = "127.0.0.1";
/// More than the client ever has open at once, so that a few slow connections leave room for it.
constexpr size_t WORKERS = 16;
constexpr size_t MAX_REQUEST_BYTES = size_t{1} << 20;
constexpr std::chrono::milliseconds WRITE_TIME{5000};
constexpr int BAD_REQUEST = 400;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;

constexpr std::string_view CLEAR_PIXEL =
    "GIF89a\1\0\1\0\x80\0\0\0\0\0\0\0\0!\xF9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

bool sameText(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](unsigned char a, unsigned char b) { return tolower(a) == tolower(b); });
}

/// A connection's bytes, all of the request to be read before one deadline: a client that trickles them holds a
/// worker no longer than one that sends nothing.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, steady_clock::time_point deadline) : _socket(socket), _deadline(deadline) {}

    bool is_readable() const override { return _next < _filled || waitFor(POLLIN, _deadline - steady_clock::now()); }
    bool is_writable() const override { return waitFor(POLLOUT, WRITE_TIME); }

    ssize_t read(char* bytes, size_t size) override {
        if (_next == _filled) {
            if (!is_readable()) return -1;
            const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (received <= 0) return received;
            _next = 0;
            _filled = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, _filled - _next);
        std::memcpy(bytes, _buffer.data() + _next, taken);
        _next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? send(_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

    /// Reads what the client still sends until it closes, so that closing does not reset the connection before the
    /// client has read the answer.
    void drain() {
        shutdown(_socket, SHUT_WR);
        while (waitFor(POLLIN, _deadline - steady_clock::now()) &&
               recv(_socket, _buffer.data(), _buffer.size(), 0) > 0) {
        }
    }

private:
    bool waitFor(short event, steady_clock::duration time) const {
        pollfd watched{.fd = _socket, .events = event, .revents = 0};
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(time).count();
        return ms > 0 && poll(&watched, 1, static_cast<int>(ms)) > 0;
    }

    void addressOf(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (get(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET) {
            ip = inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
            port = ntohs(address.sin_port);
        }
    }

    int _socket;
    steady_clock::time_point _deadline;
    std::array<char, 4096> _buffer{};
    size_t _next = 0;
    size_t _filled = 0;
};

/// Serves one request on each connection, within the deadline.
class Server : public httplib::Server {
public:
    explicit Server(std::chrono::milliseconds requestTime) : _requestTime(requestTime) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, steady_clock::now() + _requestTime);
        bool closed = true;
        const bool served = process_request(stream, true, closed, nullptr);
        stream.drain();
        close(socket);
        return served;
    }

    std::chrono::milliseconds _requestTime;
};

} // namespace

HttpHost::HttpHost(GameServer& game, int port, std::chrono::milliseconds requestTime)
    : _http(std::make_unique<Server>(requestTime)) {
    route(game);
    _http->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(MAX_REQUEST_BYTES);

    // The library's own options let two servers share a port, and its queue is too short for the calls of a start.
    const auto listening = std::make_shared<int>();
    _http->set_socket_options([listening](int socket) {
        const int on = 1;
        setsockopt(*listening = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0 ? _http->bind_to_any_port(LOOPBACK) : _http->bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0 || listen(*listening, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + "; is it taken?");
    }

    const std::string portText = ":" + std::to_string(bound);
    _url = "http://" + (_hosts[0] = LOOPBACK + portText);
    _hosts[1] = "localhost" + portText;
    game.setBaseUrl(_url);
    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::yield(); // a stop before that would be lost
}

HttpHost::~HttpHost() {
    _http->stop();
    _listener.join();
}

void HttpHost::route(GameServer& game) {
    // Before the body is read. A body of unbounded chunks, or one that unpacks to far more than it is, never is.
    _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        const auto ours = [&host](const std::string& name) { return sameText(host, name); };
        if (request.has_header("Origin") || std::ranges::none_of(_hosts, ours)) {
            response.status = FORBIDDEN;
        } else if (request.has_header("Content-Encoding") || request.has_header("Transfer-Encoding")) {
            response.status = UNSUPPORTED_MEDIA_TYPE;
        } else if (request.path == AMF_PATH) {
            const std::string type = request.get_header_value("Content-Type");
            if (!sameText(type.substr(0, type.find(';')), amf::CONTENT_TYPE)) response.status = UNSUPPORTED_MEDIA_TYPE;
        }
        return response.status == -1 ? httplib::Server::HandlerResponse::Unhandled
                                     : httplib::Server::HandlerResponse::Handled;
    });

    _http->Post(AMF_PATH, [&game](const httplib::Request& request, httplib::Response& response) {
        if (const std::optional<std::string> body = game.answer(request.body)) {
            response.set_content(*body, amf::CONTENT_TYPE);
        } else {
            response.status = BAD_REQUEST;
        }
    });
    _http->Get("/ping.gif", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(CLEAR_PIXEL), "image/gif");
    });
    const auto notify = [&game](const httplib::Request& request, httplib::Response& response) {
        const std::string key = request.get_param_value(PAY_KEY);
        const std::string& expected = game.payKey();
        if (key.size() != expected.size() || sodium_memcmp(key.data(), expected.data(), key.size()) != 0) {
            response.status = FORBIDDEN;
        } else if (game.confirmPayment(request.get_param_value("orderId"))) {
            response.set_content("success", "text/plain");
        } else {
            response.status = NOT_FOUND;
        }
    };
    _http->Get(PAY_PATH, notify);
    _http->Post(PAY_PATH, notify);
}

} // namespace kordane::localserver
