#include "localserver/host/HttpHost.h"

#include <httplib.h>

#include "localserver/host/GameServer.h"

namespace kordane::localserver {

namespace {

using namespace std::string_view_literals; // NOLINT(google-build-using-namespace)

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t WORKERS = 4;
constexpr size_t MAX_REQUEST_BYTES = size_t{1} << 20;
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;

constexpr std::string_view CLEAR_PIXEL =
    "GIF89a\1\0\1\0\x80\0\0\0\0\0\0\0\0!\xF9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

} // namespace

HttpHost::HttpHost(GameServer& game, int port) : _http(std::make_unique<httplib::Server>()) {
    route(game);
    _http->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(MAX_REQUEST_BYTES);
    // An idle connection would hold a worker, and keep the host from stopping, for seconds.
    _http->set_keep_alive_max_count(1);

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

    _url = std::string("http://") + LOOPBACK + ":" + std::to_string(bound);
    game.setBaseUrl(_url);
    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::yield(); // a stop before that would be lost
}

HttpHost::~HttpHost() {
    _http->stop();
    _listener.join();
}

void HttpHost::route(GameServer& game) {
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
        if (game.confirmPayment(request.get_param_value("orderId"))) {
            response.set_content("success", "text/plain");
        } else {
            response.status = NOT_FOUND;
        }
    };
    _http->Get(PAY_PATH, notify);
    _http->Post(PAY_PATH, notify);
}

} // namespace kordane::localserver
