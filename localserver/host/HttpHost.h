#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace kordane::localserver {

class GameServer;

/// Serves a game server on the loopback address, from threads of its own, for as long as it lives.
class HttpHost {
public:
    /// Port 0 is any free one. Throws `std::runtime_error` when the port is taken.
    HttpHost(GameServer& game, int port);
    ~HttpHost();

    /// "http://127.0.0.1:N"
    const std::string& url() const { return _url; }

private:
    void route(GameServer& game);

    std::unique_ptr<httplib::Server> _http;
    std::string _url;
    std::thread _listener;
};

} // namespace kordane::localserver
