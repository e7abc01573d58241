/*
 * Keeps accounts, encoded players and the ladder in one SQLite file. The constructor restricts the
 * file, opens it, switches it to write-ahead logging and creates the tables that are absent. Each
 * method is a thin wrapper that runs one statement through `query`, which binds the parameters,
 * collects the cells as strings and turns any SQLite error into an exception. Callers that need
 * several statements to hold together wrap them in `transact`.
 */
#include "localserver/state/Database.h"

#include <cerrno>
#include <stdexcept>

#include <sqlite3.h>
#include <sys/stat.h>

namespace kordane::localserver {

namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int BUSY_TIMEOUT_MS = 2000;

// `IF NOT EXISTS` leaves a table that is already there untouched, so a column added here would not
// reach existing databases.
constexpr const char* SCHEMA[] = {
    ("CREATE TABLE IF NOT EXISTS accounts"
     " (id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL, quick INTEGER NOT NULL)"),
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, state BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS ladder (rank INTEGER PRIMARY KEY, user_id INTEGER NOT NULL)",
};

std::vector<int> toInts(const std::vector<std::string>& cells) {
    std::vector<int> numbers;
    numbers.reserve(cells.size());
    for (const std::string& cell : cells) numbers.push_back(std::stoi(cell));
    return numbers;
}

/// The files hold every player and the hashes of their passwords, so only their owner may read them, whatever they
/// allowed before. SQLite gives the journals that it makes the mode of the database, but keeps those it finds.
void keepToOwner(const std::string& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string path = file + suffix;
        // A file that does not exist is no error: a new database has none of the three before it
        // is opened, and the journals may be absent later.
        if (chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != ENOENT) {
            throw std::runtime_error(path + ": cannot make it the owner's alone");
        }
    }
}

} // namespace

Database::Database(const std::string& file) : _file(file), _connection(nullptr, sqlite3_close) {
    if (file != IN_MEMORY) keepToOwner(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Taken over before the status is checked, because SQLite usually gives a handle even when
    // opening fails, and that too must be closed.
    _connection.reset(opened);
    if (status != SQLITE_OK) throw std::runtime_error(file + ": " + sqlite3_errstr(status));
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    // Stands outside `transact`, since SQLite cannot switch to WAL within a transaction.
    query("PRAGMA journal_mode = WAL");
    transact([this] {
        for (const char* table : SCHEMA) query(table);
    });
    if (file != IN_MEMORY) keepToOwner(file); // also those that SQLite has made meanwhile
}

void Database::transact(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through `work`. Transactions do not nest: a `transact` inside `work` fails at this line, and
    // the outer one rolls back.
    query("BEGIN IMMEDIATE");
    try {
        work();
        query("COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. A second `ROLLBACK` would then throw and
        // hide the error that started it.
        if (!sqlite3_get_autocommit(_connection.get())) query("ROLLBACK");
        throw;
    }
}

int Database::nextUserId() {
    // In an empty table `max(id)` is NULL, and so is NULL + 1, which makes `coalesce` fall back to
    // `FIRST_USER_ID`. Nothing is reserved, so the account must be saved in the same transaction,
    // or another caller may get the same number.
    return std::stoi(query("SELECT coalesce(max(id) + 1, ?) FROM accounts", {FIRST_USER_ID}).at(0));
}

bool Database::hasAccount(int userId) {
    return !query("SELECT 1 FROM accounts WHERE id = ?", {userId}).empty();
}

std::optional<Account> Database::account(const std::string& email) {
    const auto cells = query("SELECT id, password_hash, quick FROM accounts WHERE email = ?", {email});
    if (cells.empty()) return std::nullopt;
    return Account{std::stoi(cells[0]), cells[1], cells[2] == "1"};
}

void Database::saveAccount(const std::string& email, const Account& account) {
    // An account with this id gets the new email, hash and flag. An email that belongs to another
    // id still breaks the UNIQUE rule and throws.
    query(
        "INSERT INTO accounts VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (id) DO UPDATE SET email = ?2, password_hash = ?3, quick = ?4",
        {account.userId, email, account.passwordHash, int{account.quick}});
}

std::string Database::player(int userId) {
    const auto cells = query("SELECT state FROM players WHERE id = ?", {userId});
    return cells.empty() ? "" : cells.front();
}

void Database::savePlayer(int userId, const std::string& state) {
    query("REPLACE INTO players VALUES (?, ?)", {userId, Blob{state}});
}

std::vector<int> Database::newestPlayers(int limit) {
    return toInts(query("SELECT id FROM players ORDER BY id DESC LIMIT ?", {limit}));
}

std::vector<int> Database::ladder() {
    return toInts(query("SELECT user_id FROM ladder ORDER BY rank"));
}

void Database::setRank(int rank, int userId) {
    // Replaces whoever held the rank but leaves any other row of this user, so swapping two
    // players takes two calls.
    query("REPLACE INTO ladder VALUES (?, ?)", {rank, userId});
}

// The cells come row after row in one flat list: two rows of three columns give six cells, and no
// rows give an empty list.
std::vector<std::string> Database::query(const char* sql, std::initializer_list<Parameter> parameters) {
    const auto expect = [this](int status, int wanted) {
        if (status != wanted) throw std::runtime_error(_file + ": " + sqlite3_errmsg(_connection.get()));
    };
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr), SQLITE_OK);
    // Releases the statement on every way out, including a throw from `expect`.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        ++index;
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // The null destructor tells SQLite not to copy the bytes, so they must outlive the
            // stepping below. The caller's arguments do, as they last until `query` returns.
            expect(sqlite3_bind_text64(statement, index, text->data(), text->size(), nullptr, SQLITE_UTF8), SQLITE_OK);
        } else if (const auto* blob = std::get_if<Blob>(&parameter)) {
            expect(sqlite3_bind_blob64(statement, index, blob->bytes.data(), blob->bytes.size(), nullptr), SQLITE_OK);
        } else {
            expect(sqlite3_bind_int(statement, index, std::get<int>(parameter)), SQLITE_OK);
        }
    }

    std::vector<std::string> cells;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Reading as a blob also turns integers into their decimal text, which is why callers
            // can use `std::stoi`. NULL or an empty blob gives a null pointer with length 0, hence
            // an empty string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            cells.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    expect(status, SQLITE_DONE);
    return cells;
}

} // namespace kordane::localserver
