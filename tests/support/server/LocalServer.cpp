/*
 * Runs the game server inside the test's process and opens its state to the test. Preparing,
 * reading and editing players go through transactions on the one `_game`, while `call` passes
 * encoded requests to the same object without a socket. An HTTP host joins in only once somebody
 * asks for the address.
 */
#include "support/server/LocalServer.h"

#include "foundation/vos/VosMap.h"
#include "localserver/fight/Simulator.h"
#include "localserver/host/HttpHost.h"
#include "localserver/rules/NewPlayers.h"
#include "platform/amf/Codec.h"
#include "platform/core/Installation.h"

namespace kordane {

using localserver::Call;
using localserver::Player;

// The settings hold callbacks into this object, so the clock, the mutex and the list of calls must
// stay declared before `_game`: members are built in that order and destroyed in reverse.
LocalServer::LocalServer(uint64_t seed) : _game(settings(seed)) {}

// Defined here because the header only declares HttpHost, and unique_ptr needs the complete type
// to delete it.
LocalServer::~LocalServer() = default;

localserver::Settings LocalServer::settings(uint64_t seed) {
    localserver::Settings settings;
    settings.dataFolder = Installation().folder();
    settings.seed = seed;
    settings.hashCost = localserver::HashCost::Least;
    settings.nowMs = [this] { return nowMs(); };
    settings.log = [this](const std::string& line) {
        const std::lock_guard lock(_callsMutex);
        _calls.push_back(line);
    };
    return settings;
}

const std::string& LocalServer::url() {
    // Port 0 lets the system pick a free one. The host is kept, so later calls give the same
    // address.
    if (!_host) _host = std::make_unique<localserver::HttpHost>(_game, 0);
    return _host->url();
}

int LocalServer::addPlayer(const std::string& email, const std::function<void(Call&)>& prepare) {
    int userId = 0;
    _game.transact(0, [&](Call& call) {
        // The transaction starts with user 0, as the account does not exist yet. The new id is put
        // into the call before `prepare` runs, so that it works on this user.
        userId = call.userId = localserver::addAccount(call, email, PASSWORD);
        prepare(call);
    });
    return userId;
}

int LocalServer::addAccount(const std::string& email) {
    return addPlayer(email, [](Call&) {});
}

int LocalServer::addPlayerAtGuideStep(int step, const std::string& email) {
    return addPlayer(email, [step](Call& call) { preparePlayer(call, step); });
}

int LocalServer::addPlayerPastGuide(const std::string& email) {
    return addPlayerAtGuideStep(localserver::PAST_GUIDE, email);
}

int LocalServer::addDemoPlayer(const std::string& email) {
    return addPlayer(email, localserver::prepareDemoPlayer);
}

Player LocalServer::player(int userId) {
    Player copy;
    _game.transact(userId, [&](Call& call) { copy = call.other(userId); });
    return copy;
}

void LocalServer::edit(int userId, const std::function<void(Player&)>& change) {
    _game.transact(userId, [&](Call& call) { change(call.player()); });
}

std::vector<std::string> LocalServer::calls() const {
    const std::lock_guard lock(_callsMutex);
    return _calls;
}

LocalServer::Reply LocalServer::call(int userId, const std::string& name, std::vector<amf::Value> arguments) {
    // The user's id goes first, as text: for user 7 the server gets {"vl_userid": "7"} and then
    // the caller's arguments.
    arguments.insert(arguments.begin(), amf::Value::map({{"vl_userid", std::to_string(userId)}}));
    const amf::Message request = amf::Message::call(name, std::move(arguments));
    // A body that the server rejects outright has no reply, and value() throws; a fault does come
    // back, as a Reply whose `ok` is false.
    const std::string response = answer(amf::encodePacket({.messages = {request}})).value();
    const amf::Message reply = amf::decodePacket(response, VosMap::ins()).messages.at(0);
    return {reply.target == request.resultTarget(), reply.body};
}

RefList<Embattle> LocalServer::embattles(int userId, int partnerId) {
    RefList<Embattle> places;
    const auto add = [&](Number ownerId, Number heroId, int position) {
        places.push_back(std::make_shared<Embattle>(Embattle{ownerId, unset, heroId, position}));
    };
    for (const auto& hero : player(userId).lineUp()) add(userId, hero->id, hero->position);
    // The partner's place carries the partner's user id as owner and leaves the hero unset.
    if (partnerId != 0) add(partnerId, unset, localserver::slot::PARTNER);
    return places;
}

amf::Value LocalServer::gateFight(int userId, int gateId, uint64_t seed) {
    localserver::Dice dice(seed);
    // The dice start from the given seed, so the same line-up, gate and seed repeat the same
    // fight. An unknown gate throws in at().
    return simulateGate(tables(), savedTeam(tables(), player(userId)), *tables().gates.at(gateId), dice).record();
}

amf::Value LocalServer::arenaFight(int userId, int opponentId, uint64_t seed) {
    localserver::Dice dice(seed);
    return simulate(savedTeam(tables(), player(userId)), savedTeam(tables(), player(opponentId)), dice).record();
}

} // namespace kordane
