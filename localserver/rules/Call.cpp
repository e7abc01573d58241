#include "localserver/rules/Call.h"

#include <set>

#include "localserver/rules/Robots.h"

namespace kordane::localserver {

namespace {

int keyOfOperation(std::string_view name) {
    constexpr int PRIME = 1'000'003;
    int key = 0;
    for (const unsigned char letter : name) key = (key * 131 + letter) % PRIME;
    return key;
}

} // namespace

Call::Call(const Settings& serverSettings, const Tables& serverTables, Database& serverDatabase, PasswordWork& work,
           LoginAttempts& attempts)
    : settings(serverSettings),
      tables(serverTables),
      database(serverDatabase),
      passwords(work),
      logins(attempts),
      now(settings.nowMs()) {}

const amf::Value& Call::argument(size_t index) const {
    requireArgument(index < arguments.size());
    return arguments[index];
}

Number Call::number(size_t index) const {
    requireArgument(argument(index).isNumber());
    return argument(index).toNumber();
}

int Call::integer(size_t index) const {
    const int whole = toInt(number(index));
    requireArgument(whole == number(index));
    return whole;
}

std::string Call::text(size_t index) const {
    requireArgument(argument(index).isText());
    return argument(index).toText();
}

amf::Value Call::list(size_t index) const {
    requireArgument(argument(index).isList());
    return argument(index);
}

std::vector<Number> Call::ids(size_t index) const {
    std::vector<Number> found;
    std::set<Number> seen;
    for (const amf::Value& id : list(index).items()) {
        found.push_back(id.toNumber());
        requireArgument(id.isText() && isSet(found.back()) && seen.insert(found.back()).second);
    }
    return found;
}

Player& Call::player() {
    Player* caller = isRobot(tables, userId) ? nullptr : find(userId);
    require(caller != nullptr, "角色不存在，请重新登录", Fault::UNKNOWN_PLAYER);
    return *caller;
}

Player* Call::find(int id) {
    Loaded& loaded = _players[id];
    if (loaded.player) return loaded.player.get();

    if (isRobot(tables, id)) {
        loaded.player = makeRobot(tables, id);
    } else if (loaded.stored = database.player(id); !loaded.stored.empty()) {
        loaded.player = decodePlayer(loaded.stored);
        if (loaded.player->today->day != day()) {
            *loaded.player->today = {};
            loaded.player->today->day = day();
        }
    }
    return loaded.player.get();
}

Player& Call::other(int id) {
    Player* found = find(id);
    require(found != nullptr, "没有这名玩家", Fault::UNKNOWN_PLAYER);
    return *found;
}

Player& Call::createPlayer() {
    require(database.hasAccount(userId), "账号不存在，请重新登录", Fault::UNKNOWN_PLAYER);
    Player& created = *(_players[userId].player = std::make_shared<Player>());
    created.userId = userId;
    created.today->day = day();
    return created;
}

Dice& Call::dice() {
    if (!_dice) {
        const int key = keyOfOperation(operation);
        Tally& used = player().diceUsed;
        used.add(key);
        _dice = Dice(settings.seed, {userId, key, used.count(key)});
    }
    return *_dice;
}

void Call::storePlayers() {
    for (const auto& [id, loaded] : _players) {
        if (!loaded.player || isRobot(tables, id)) continue;
        const std::string state = encodePlayer(loaded.player);
        if (state != loaded.stored) database.savePlayer(id, state);
    }
}

} // namespace kordane::localserver
