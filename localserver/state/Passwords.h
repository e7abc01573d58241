#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace kordane::localserver {

enum class HashCost {
    Full,
    Least, ///< for tests, whose passwords guard nothing
};

std::string hashPassword(const std::string& password, HashCost cost);
bool matchesPassword(const std::string& password, const std::string& hash);

/// Comes from the system's randomness, never from the server's seed.
std::string randomPassword();

/// The password work of one call. Hashing is slow on purpose, so the server does it outside its lock: a call that asks
/// for a hash not made yet stops with `Pending`, changing nothing, and runs again once `makePending` has made it.
class PasswordWork {
public:
    struct Pending : std::runtime_error {
        Pending() : std::runtime_error("a password hash is pending") {}
    };

    explicit PasswordWork(HashCost cost) : _cost(cost) {}

    /// Each throws `Pending` the first time.
    std::string hash(const std::string& password);
    bool matches(const std::string& password, const std::string& hash);
    /// The same for every run of the call.
    const std::string& freshPassword();

    /// Makes what the last run asked for.
    void makePending();

private:
    HashCost _cost;
    std::map<std::string, std::string, std::less<>> _hashes;
    std::map<std::pair<std::string, std::string>, bool> _matches;
    std::optional<std::string> _toHash;
    std::optional<std::pair<std::string, std::string>> _toMatch;
    std::optional<std::string> _fresh;
};

} // namespace kordane::localserver
