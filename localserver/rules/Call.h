#pragma once

#include <map>
#include <optional>

#include "localserver/data/Tables.h"
#include "localserver/rules/Dice.h"
#include "localserver/state/Database.h"
#include "localserver/state/LoginAttempts.h"
#include "localserver/state/Passwords.h"
#include "localserver/state/Player.h"

namespace kordane::localserver {

inline constexpr int64_t SECOND_MS = 1000;
inline constexpr int64_t MINUTE_MS = 60 * SECOND_MS;
inline constexpr int64_t DAY_MS = 24 * 60 * MINUTE_MS;

inline constexpr const char* AMF_PATH = "/a/app/game/ms/amf";
inline constexpr const char* PAY_PATH = "/a/app/game/ms/pay";
/// The query key of the pay address that carries `Settings::payKey`.
inline constexpr const char* PAY_KEY = "key";

struct Settings {
    std::filesystem::path dataFolder; ///< holds `data` and `server-tables/`
    std::string databaseFile = Database::IN_MEMORY;
    uint64_t seed = 1;
    std::function<int64_t()> nowMs; ///< since the epoch
    int64_t utcOffsetMs = 0;        ///< days roll over at the midnight of this zone
    HashCost hashCost = HashCost::Full;
    std::string baseUrl = "http://127.0.0.1"; ///< where the server list sends the client
    /// Goes with the payment's notice, which only the server's own clients learn of. The server makes one when empty.
    std::string payKey;
    /// Hears "client.operation ok" or "client.operation fault" for every call.
    std::function<void(const std::string&)> log;
};

/// One call inside its transaction: who calls, with what, when, and the players that it has loaded. Whatever it changes
/// in those players is stored when it ends without a fault.
class Call {
public:
    Call(const Settings& serverSettings, const Tables& serverTables, Database& serverDatabase, PasswordWork& work,
         LoginAttempts& attempts);

    const Settings& settings;
    const Tables& tables;
    Database& database;
    PasswordWork& passwords;
    LoginAttempts& logins;
    const int64_t now;

    std::string operation;
    int userId = 0;
    std::vector<amf::Value> arguments; ///< those after the identity

    /// Each refuses the call when the argument is missing or of another type.
    Number number(size_t index) const;
    int integer(size_t index) const;
    std::string text(size_t index) const;
    amf::Value list(size_t index) const;
    /// A list of distinct ids, each a decimal text.
    std::vector<Number> ids(size_t index) const;

    /// The caller; refuses the call when there is none.
    Player& player();
    /// True for an account that has no player yet. The client asks for its lists all the same, and they are empty.
    bool isNewcomer() { return !find(userId) && database.hasAccount(userId); }
    /// Any player, also one of the computer's; null for an unknown id.
    Player* find(int id);
    /// Refuses the call when the id is unknown.
    Player& other(int id);
    /// Gives the caller's account a blank player, in place of any that it has.
    Player& createPlayer();

    /// Depends on the seed, the caller, the operation and how often the caller has rolled for it, so calls that race
    /// each other get the same answers in any order.
    Dice& dice();

    /// Days since the epoch, in the server's zone.
    int day() const { return static_cast<int>((now + settings.utcOffsetMs) / DAY_MS); }
    int64_t startOfDay(int someDay) const { return someDay * DAY_MS - settings.utcOffsetMs; }

    void storePlayers();

private:
    struct Loaded {
        Ref<Player> player;
        std::string stored;
    };

    const amf::Value& argument(size_t index) const;

    std::map<int, Loaded> _players;
    std::optional<Dice> _dice;
};

} // namespace kordane::localserver
