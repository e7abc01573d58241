#pragma once

#include <cstdint>
#include <map>

namespace kordane::localserver {

/// The wrong passwords given for each account, kept in memory only. After a few, the account takes no tries for a
/// while, which doubles with every further wrong one; the right password starts the count afresh. Calls use it one at
/// a time.
class LoginAttempts {
public:
    static constexpr int FREE_FAILURES = 5;
    static constexpr int64_t FIRST_PAUSE_MS = 30'000;
    static constexpr int64_t LONGEST_PAUSE_MS = 64 * 60'000;

    /// False while the account pauses.
    bool mayTry(int userId, int64_t nowMs) const;
    void record(int userId, bool succeeded, int64_t nowMs);

private:
    struct Failures {
        int count = 0;
        int64_t pausedUntilMs = 0;
    };

    std::map<int, Failures> _failures;
};

} // namespace kordane::localserver
