#pragma once

#include <mutex>
#include <semaphore>

#include "localserver/services/Services.h"
#include "platform/amf/Packet.h"

namespace kordane::localserver {

/// The game server without its socket: it turns the body of a remoting request into the body of the response. Any
/// thread may use it; calls run one at a time, each in a transaction of its own, and hash passwords outside that.
class GameServer {
public:
    /// Throws `std::runtime_error` when the tables or the database cannot be read.
    explicit GameServer(Settings settings);

    /// Nothing for a body that is not a remoting request of one message, as the client sends.
    std::optional<std::string> answer(std::string_view body);

    /// Takes the payment firm's notice; false for an unknown order.
    bool confirmPayment(const std::string& orderId);
    /// What the notice must carry; `init` gives it with the pay address.
    const std::string& payKey() const { return _settings.payKey; }

    /// Runs `work` as a call of that user. When it throws, nothing has changed. It may run more than once, when it
    /// asks for a password's hash.
    void transact(int userId, const std::function<void(Call&)>& work);

    void setBaseUrl(std::string url);
    const Tables& tables() const { return _tables; }
    /// Each as "client.operation".
    std::vector<std::string> operationNames() const;

private:
    amf::Message reply(const amf::Message& request);

    Settings _settings;
    const Tables _tables;
    Database _database;
    Operations _operations;
    LoginAttempts _logins;
    /// Each full hash takes tens of megabytes.
    std::counting_semaphore<> _hashers{2};
    /// So does a message that decodes to all that its limits allow.
    std::counting_semaphore<> _decoders{2};
    std::recursive_mutex _mutex;
};

} // namespace kordane::localserver
