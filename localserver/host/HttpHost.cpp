#include "localserver/host/HttpHost.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localserver/host/GameServer.h"

namespace kordane::localserver {

namespace {

using namespace std::string_view_literals; // NOLINT(google-build-using-namespace)
using std::chrono::steady_clock;

constexpr const char* LOOPBACK = "127.0.0.1";
/// The game's answers wait on one lock and on two password hashes at a time, so a few workers keep them all busy.
constexpr size_t WORKERS = 4;
/// Far more than the client and a thousand idle callers have open at once.
constexpr unsigned MOST_CONNECTIONS = 4096;
constexpr size_t MAX_REQUEST_BYTES = size_t{1} << 20;
/// Of the bodies of all requests at once: each connection no longer holds a thread, so this bounds them instead.
constexpr size_t MOST_BODY_BYTES = size_t{64} << 20;
/// How long a connection may stall once its request is whole, while it takes the answer.
constexpr unsigned WRITE_SECONDS = 5;
constexpr unsigned OK = 200;
constexpr unsigned BAD_REQUEST = 400;
constexpr unsigned FORBIDDEN = 403;
constexpr unsigned NOT_FOUND = 404;
constexpr unsigned TOO_LARGE = 413;
constexpr unsigned UNSUPPORTED_MEDIA_TYPE = 415;
constexpr unsigned UNAVAILABLE = 503;

constexpr std::string_view CLEAR_PIXEL =
    "GIF89a\1\0\1\0\x80\0\0\0\0\0\0\0\0!\xF9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

bool sameText(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](unsigned char a, unsigned char b) { return tolower(a) == tolower(b); });
}

/// A header or query value; a missing one reads as empty, and `has` tells them apart.
std::string_view valueOf(MHD_Connection* connection, MHD_ValueKind kind, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, kind, name);
    return value ? value : "";
}

bool has(MHD_Connection* connection, const char* header) {
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, header) != nullptr;
}

enum class Route { Amf, Ping, Pay };

struct Path {
    std::string_view path;
    std::string_view method;
    Route route;
};

const Path PATHS[] = {
    {AMF_PATH, MHD_HTTP_METHOD_POST, Route::Amf},
    {"/ping.gif", MHD_HTTP_METHOD_GET, Route::Ping},
    {PAY_PATH, MHD_HTTP_METHOD_GET, Route::Pay},
    {PAY_PATH, MHD_HTTP_METHOD_POST, Route::Pay},
};

/// Answers and ends the connection: each serves one request, as the client sends them.
MHD_Result respond(MHD_Connection* connection, unsigned status, std::string_view content = {},
                   const char* type = nullptr) {
    MHD_Response* response =
        MHD_create_response_from_buffer(content.size(), const_cast<char*>(content.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    if (type) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

} // namespace

/// What one request has sent and what it is answered.
struct HttpHost::Exchange {
    Route route = Route::Amf;
    std::string body;
    std::string key;
    std::string orderId;
    size_t reserved = 0; ///< of the room for bodies
    bool suspended = false;
    bool answered = false; ///< by a worker; read after the connection resumes
    unsigned status = OK;
    std::string content;
    const char* type = nullptr;
};

struct HttpHost::Callbacks {
    static MHD_Result request(void* host, MHD_Connection* connection, const char* url, const char* method,
                              const char* /*version*/, const char* uploadData, size_t* uploadSize, void** context) {
        auto& self = *static_cast<HttpHost*>(host);
        if (*context) {
            return static_cast<MHD_Result>(self.request(connection, uploadData, uploadSize, exchange(context)));
        }

        // The headers are in, and nothing of the body has been read. A body of unbounded chunks, or one that unpacks
        // to far more than it is, never is.
        const std::string_view path = url;
        const std::string_view named = valueOf(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
        if (has(connection, MHD_HTTP_HEADER_ORIGIN) ||
            std::ranges::none_of(self._hosts, [&](const std::string& name) { return sameText(named, name); })) {
            return respond(connection, FORBIDDEN);
        }
        if (has(connection, MHD_HTTP_HEADER_CONTENT_ENCODING) || has(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING)) {
            return respond(connection, UNSUPPORTED_MEDIA_TYPE);
        }
        if (path == AMF_PATH) {
            const std::string_view type = valueOf(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
            if (!sameText(type.substr(0, type.find(';')), amf::CONTENT_TYPE)) {
                return respond(connection, UNSUPPORTED_MEDIA_TYPE);
            }
        }
        const auto found = std::ranges::find_if(
            PATHS, [&](const Path& each) { return each.path == path && each.method == std::string_view(method); });
        if (found == std::end(PATHS)) return respond(connection, NOT_FOUND);

        const std::string_view length = valueOf(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        size_t declared = 0;
        std::from_chars(length.data(), length.data() + length.size(), declared);
        if (declared > MAX_REQUEST_BYTES) return respond(connection, TOO_LARGE);
        if (declared > MOST_BODY_BYTES - self._bodyBytes) return respond(connection, UNAVAILABLE);

        auto* created = new Exchange{.route = found->route, .reserved = declared};
        self._bodyBytes += declared;
        if (created->route == Route::Pay) {
            created->key = valueOf(connection, MHD_GET_ARGUMENT_KIND, PAY_KEY);
            created->orderId = valueOf(connection, MHD_GET_ARGUMENT_KIND, "orderId");
        }
        *context = created;
        return MHD_YES;
    }

    static void completed(void* host, MHD_Connection* /*connection*/, void** context,
                          MHD_RequestTerminationCode /*reason*/) {
        if (!*context) return;
        static_cast<HttpHost*>(host)->_bodyBytes -= exchange(context).reserved;
        delete static_cast<Exchange*>(*context);
        *context = nullptr;
    }

    static void connection(void* host, MHD_Connection* connection, void** socketContext,
                           MHD_ConnectionNotificationCode event) {
        auto& self = *static_cast<HttpHost*>(host);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            *socketContext =
                &self._open.emplace_back(Open{connection, socket, steady_clock::now() + self._requestTime});
        } else {
            self._open.remove_if([&](const Open& open) { return &open == *socketContext; });
        }
    }

    static Exchange& exchange(void** context) { return *static_cast<Exchange*>(*context); }
};

HttpHost::HttpHost(GameServer& game, int port, std::chrono::milliseconds requestTime)
    : _game(game), _requestTime(requestTime) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    if (pipe2(_wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    // One thread of ours runs the daemon, so that it can also end the requests that are late.
    _daemon = MHD_start_daemon(MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, static_cast<uint16_t>(port), nullptr, nullptr,
                               &Callbacks::request, this, MHD_OPTION_SOCK_ADDR, &address,
                               MHD_OPTION_LISTEN_BACKLOG_SIZE, unsigned{SOMAXCONN}, MHD_OPTION_CONNECTION_LIMIT,
                               MOST_CONNECTIONS, MHD_OPTION_CONNECTION_TIMEOUT, WRITE_SECONDS,
                               MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::completed, this, MHD_OPTION_NOTIFY_CONNECTION,
                               &Callbacks::connection, this, MHD_OPTION_END);
    if (!_daemon) {
        close(_wake[0]);
        close(_wake[1]);
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + "; is it taken?");
    }

    const std::string portText = ":" + std::to_string(MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port);
    _url = "http://" + (_hosts[0] = LOOPBACK + portText);
    _hosts[1] = "localhost" + portText;
    game.setBaseUrl(_url);
    for (size_t i = 0; i < WORKERS; ++i) _workers.emplace_back([this] { work(); });
    _server = std::thread([this] { serve(); });
}

HttpHost::~HttpHost() {
    // The daemon must not stop while a connection waits for its answer: once its loop has ended, no request comes in,
    // and the workers answer those that wait.
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    wake();
    _server.join();
    stopWorkers();
    MHD_stop_daemon(_daemon);
    close(_wake[0]);
    close(_wake[1]);
}

int HttpHost::request(MHD_Connection* connection, const char* uploadData, size_t* uploadSize, Exchange& exchange) {
    if (*uploadSize > 0) {
        if (exchange.body.size() + *uploadSize > MAX_REQUEST_BYTES) return respond(connection, TOO_LARGE);
        exchange.body.append(uploadData, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }
    if (exchange.answered) return respond(connection, exchange.status, exchange.content, exchange.type);
    if (std::exchange(exchange.suspended, true)) return MHD_YES;

    const auto* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    static_cast<Open*>(socket->socket_context)->received = true;
    if (exchange.route == Route::Ping) {
        exchange.answered = true;
        return respond(connection, OK, CLEAR_PIXEL, "image/gif");
    }
    MHD_suspend_connection(connection);
    {
        const std::lock_guard lock(_mutex);
        _jobs.emplace_back([this, &exchange, connection] {
            answer(exchange);
            MHD_resume_connection(connection);
            wake();
        });
    }
    _queued.notify_one();
    return MHD_YES;
}

void HttpHost::answer(Exchange& exchange) const {
    if (exchange.route == Route::Amf) {
        if (std::optional<std::string> body = _game.answer(exchange.body)) {
            exchange.content = std::move(*body);
            exchange.type = amf::CONTENT_TYPE;
        } else {
            exchange.status = BAD_REQUEST;
        }
    } else {
        const std::string& expected = _game.payKey();
        const std::string& key = exchange.key;
        if (key.size() != expected.size() || sodium_memcmp(key.data(), expected.data(), key.size()) != 0) {
            exchange.status = FORBIDDEN;
        } else if (_game.confirmPayment(exchange.orderId)) {
            exchange.content = "success";
            exchange.type = "text/plain";
        } else {
            exchange.status = NOT_FOUND;
        }
    }
    exchange.answered = true;
}

void HttpHost::serve() {
    const MHD_DaemonInfo* epoll = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_EPOLL_FD);
    pollfd watched[] = {{.fd = epoll->epoll_fd, .events = POLLIN, .revents = 0},
                        {.fd = _wake[0], .events = POLLIN, .revents = 0}};
    for (;;) {
        if (watched[1].revents != 0) {
            char woken[64];
            while (read(_wake[0], woken, sizeof woken) > 0) {
            }
            const std::lock_guard lock(_mutex);
            if (_stopping) return;
        }
        MHD_run(_daemon);
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(endLateRequests());
        MHD_UNSIGNED_LONG_LONG daemonWait = 0;
        if (MHD_get_timeout(_daemon, &daemonWait) == MHD_YES) {
            wait = std::min(wait, std::chrono::milliseconds(daemonWait));
        }
        poll(watched, std::size(watched), static_cast<int>(std::clamp<int64_t>(wait.count(), 0, INT32_MAX)));
    }
}

std::chrono::steady_clock::duration HttpHost::endLateRequests() {
    const auto now = steady_clock::now();
    for (Open& open : _open) {
        if (open.deadline > now) return open.deadline - now;
        // The daemon reads the end at once and closes the connection; it alone closes the socket.
        if (!std::exchange(open.received, true)) shutdown(open.socket, SHUT_RDWR);
    }
    return std::chrono::hours(1);
}

/// The daemon does not hear of a resumed connection while its thread waits for the sockets.
void HttpHost::wake() {
    const char any = 0;
    [[maybe_unused]] const ssize_t written = write(_wake[1], &any, 1); // a full pipe wakes it as well
}

void HttpHost::work() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _queued.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
    }
}

void HttpHost::stopWorkers() {
    _queued.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

} // namespace kordane::localserver
