#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace kordane::localserver {

class GameServer;

/// Serves a game server on the loopback address, from threads of its own, for as long as it lives. Every program on
/// the machine and every web page in its browsers can reach that address, so it takes only what the game's own client
/// sends: no `Origin`, a `Host` of its own address, remote calls as `application/x-amf` with no `Content-Encoding`,
/// payment notices with the game server's `payKey`, and each request whole within `requestTime` of its connection.
class HttpHost {
public:
    static constexpr std::chrono::milliseconds REQUEST_TIME{5000};

    /// Port 0 is any free one. Throws `std::runtime_error` when the port is taken.
    HttpHost(GameServer& game, int port, std::chrono::milliseconds requestTime = REQUEST_TIME);
    ~HttpHost();

    /// "http://127.0.0.1:N"
    const std::string& url() const { return _url; }

private:
    void route(GameServer& game);

    std::unique_ptr<httplib::Server> _http;
    std::string _url;
    std::string _hosts[2]; ///< the values of `Host` that name this server
    std::thread _listener;
};

} // namespace kordane::localserver
