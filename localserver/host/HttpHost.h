#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct MHD_Connection;
struct MHD_Daemon;

namespace kordane::localserver {

class GameServer;

/// Serves a game server on the loopback address, from threads of its own, for as long as it lives. Every program on
/// the machine and every web page in its browsers can reach that address, so it takes only what the game's own client
/// sends: no `Origin`, a `Host` of its own address, remote calls as `application/x-amf` with no `Content-Encoding`,
/// payment notices with the game server's `payKey`, and each request whole within `requestTime` of its connection.
///
/// One thread reads and writes every connection, so idle or trickling ones cost a socket each and hold nobody up; a
/// few workers run the game's answers while the connection waits suspended.
class HttpHost {
public:
    static constexpr std::chrono::milliseconds REQUEST_TIME{5000};

    /// Port 0 is any free one. Throws `std::runtime_error` when the port is taken.
    HttpHost(GameServer& game, int port, std::chrono::milliseconds requestTime = REQUEST_TIME);
    ~HttpHost();
    HttpHost(const HttpHost&) = delete;
    HttpHost& operator=(const HttpHost&) = delete;

    /// "http://127.0.0.1:N"
    const std::string& url() const { return _url; }

private:
    struct Exchange;

    /// A connection that has not sent all of its request yet, in the order in which they came.
    struct Open {
        MHD_Connection* connection;
        int socket;
        std::chrono::steady_clock::time_point deadline;
        bool received = false; ///< or ended by its deadline
    };

    struct Callbacks; ///< the daemon's, all on the thread of `serve`

    /// Refuses what does not come from the game's own client, then reads the body and has a worker answer it.
    int request(MHD_Connection* connection, const char* uploadData, size_t* uploadSize, Exchange& exchange);
    void answer(Exchange& exchange) const;

    /// Runs the daemon and ends the requests that are late, until the host is destroyed.
    void serve();
    /// Ends the connections whose request is not whole by its deadline, and gives the time until the next one.
    std::chrono::steady_clock::duration endLateRequests();
    void wake();
    void work();
    void stopWorkers();

    GameServer& _game;
    std::chrono::milliseconds _requestTime;
    MHD_Daemon* _daemon = nullptr;
    std::string _url;
    std::string _hosts[2]; ///< the values of `Host` that name this server
    std::list<Open> _open;
    size_t _bodyBytes = 0;   ///< that the requests being read may send
    int _wake[2] = {-1, -1}; ///< a pipe that ends the wait of `serve`, to resume a connection or to stop

    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _workers;
    std::thread _server;
};

} // namespace kordane::localserver
