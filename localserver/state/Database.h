#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace kordane::localserver {

struct Account {
    int userId = 0;
    std::string passwordHash;
    bool quick = false; ///< made by quick registration and not bound yet
};

/// The accounts, the players and the arena's ladder, in SQLite. Every failure throws `std::runtime_error`.
class Database {
public:
    static constexpr const char* IN_MEMORY = ":memory:";
    /// Accounts are numbered from here on; the ids below belong to the computer players.
    static constexpr int FIRST_USER_ID = 100'001;

    explicit Database(const std::string& file);

    /// Keeps all that `work` did or, when it throws, none of it.
    void transact(const std::function<void()>& work);

    int nextUserId();
    bool hasAccount(int userId);
    std::optional<Account> account(const std::string& email);
    void saveAccount(const std::string& email, const Account& account);

    /// Empty for an account without a player.
    std::string player(int userId);
    void savePlayer(int userId, const std::string& state);
    std::vector<int> newestPlayers(int limit);

    /// The user ids by rank, the best first.
    std::vector<int> ladder();
    void setRank(int rank, int userId);

private:
    struct Blob {
        std::string_view bytes;
    };
    using Parameter = std::variant<int, std::string_view, Blob>;

    /// Runs one statement and gives the cells of all its rows.
    std::vector<std::string> query(const char* sql, std::initializer_list<Parameter> parameters = {});

    std::string _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace kordane::localserver
