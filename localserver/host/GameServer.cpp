#include "localserver/host/GameServer.h"

#include <iostream>

#include "foundation/vos/VosMap.h"
#include "platform/amf/Codec.h"

namespace kordane::localserver {

namespace {

constexpr std::pair<const char*, Operations (*)()> CLIENTS[] = {
    {"commonClient", commonOperations}, {"mainClient", mainOperations},         {"guideClient", guideOperations},
    {"userClient", userOperations},     {"noticeClient", noticeOperations},     {"heroClient", heroOperations},
    {"equipClient", equipOperations},   {"pveClient", pveOperations},           {"pvpClient", pvpOperations},
    {"shopClient", shopOperations},     {"paymentClient", paymentOperations},   {"friendClient", friendOperations},
    {"packClient", packOperations},     {"handBookClient", handBookOperations},
};

/// Far beyond any call of the client, which sends a line-up or a list of ids at most, and small enough that the few
/// messages that decode at once take some tens of megabytes at most, whoever sends them.
constexpr amf::Limits CALL_LIMITS = {.entries = 4096, .values = 65'536, .depth = 32, .unfoldedBytes = 8 << 20};

/// Holds one place of a semaphore for as long as it lives.
class Place {
public:
    explicit Place(std::counting_semaphore<>& places) : _places(places) { _places.acquire(); }
    ~Place() { _places.release(); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

private:
    std::counting_semaphore<>& _places;
};

/// The client shows what follows the first colon of the message.
Value faultInfo(const Fault& fault) {
    return Value::map({{"code", fault.code}, {"message", std::string("error:") + fault.what()}});
}

/// A name from the wire must not forge lines of the log or steer a terminal.
std::string printable(std::string name) {
    constexpr size_t MAX_LENGTH = 64;
    name.resize(std::min(name.size(), MAX_LENGTH));
    std::replace_if(
        name.begin(), name.end(), [](unsigned char letter) { return letter <= ' ' || letter > '~'; }, '?');
    return name;
}

} // namespace

GameServer::GameServer(Settings settings)
    : _settings(std::move(settings)), _tables(_settings.dataFolder), _database(_settings.databaseFile) {
    if (_settings.payKey.empty()) _settings.payKey = randomPassword();
    for (const auto& [client, operations] : CLIENTS) {
        for (const auto& [name, run] : operations()) _operations.emplace(client + ("." + name), run);
    }
}

std::optional<std::string> GameServer::answer(std::string_view body) {
    amf::Packet request;
    try {
        const Place decoding(_decoders);
        request = amf::decodePacket(body, VosMap::ins(), CALL_LIMITS);
    } catch (const amf::Error&) {
        return std::nullopt;
    }
    if (request.messages.size() != 1) return std::nullopt;
    return amf::encodePacket({.messages = {reply(request.messages.front())}});
}

amf::Message GameServer::reply(const amf::Message& request) {
    amf::Message response;
    try {
        const auto operation = _operations.find(request.target);
        require(operation != _operations.end(), "没有这个操作", Fault::UNKNOWN_OPERATION);
        const std::vector<Value> arguments = request.body.items();
        requireArgument(!arguments.empty() && arguments.front().isMap());
        transact(arguments.front()["vl_userid"].toInt(), [&](Call& call) {
            call.operation = request.target;
            call.arguments.assign(arguments.begin() + 1, arguments.end());
            response = request.result(operation->second(call));
        });
    } catch (const Fault& fault) {
        response = request.fault(faultInfo(fault));
    } catch (const std::exception& error) {
        std::cerr << "kordane-server: " << error.what() << '\n';
        response = request.fault(faultInfo({"服务器出错了", Fault::BROKEN}));
    }
    const bool succeeded = response.target == request.resultTarget();
    const std::lock_guard lock(_mutex);
    if (_settings.log) _settings.log(printable(request.target) + (succeeded ? " ok" : " fault"));
    return response;
}

bool GameServer::confirmPayment(const std::string& orderId) try {
    transact(0, [&](Call& call) { payOrder(call, orderId); });
    return true;
} catch (const Fault&) {
    return false;
}

void GameServer::transact(int userId, const std::function<void(Call&)>& work) {
    PasswordWork passwords(_settings.hashCost);
    // Binding a quick account asks for two: a check of its password and the new one's hash.
    constexpr int MOST_RUNS = 3;
    for (int run = 1;; ++run) {
        try {
            const std::lock_guard lock(_mutex);
            _database.transact([&] {
                Call call(_settings, _tables, _database, passwords, _logins);
                call.userId = userId;
                work(call);
                call.storePlayers();
            });
            return;
        } catch (const PasswordWork::Pending&) {
            if (run == MOST_RUNS) throw;
        }
        _hashers.acquire();
        try {
            passwords.makePending();
        } catch (...) {
            _hashers.release();
            throw;
        }
        _hashers.release();
    }
}

void GameServer::setBaseUrl(std::string url) {
    const std::lock_guard lock(_mutex);
    _settings.baseUrl = std::move(url);
}

std::vector<std::string> GameServer::operationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, run] : _operations) names.push_back(name);
    return names;
}

} // namespace kordane::localserver
