/*
 * Decides by account whether a password may be tried now, from the failures that `record` has
 * counted.
 */
#include "localserver/state/LoginAttempts.h"

#include <algorithm>

namespace kordane::localserver {

bool LoginAttempts::mayTry(int userId, int64_t nowMs) const {
    const auto failures = _failures.find(userId);
    return failures == _failures.end() || nowMs >= failures->second.pausedUntilMs;
}

void LoginAttempts::record(int userId, bool succeeded, int64_t nowMs) {
    if (succeeded) {
        _failures.erase(userId);
        return;
    }
    Failures& failures = _failures[userId];
    const int beyond = ++failures.count - FREE_FAILURES;
    if (beyond < 0) return;
    constexpr int LAST_DOUBLING = 7; // FIRST_PAUSE_MS << 7 == LONGEST_PAUSE_MS
    // The fifth failure in a row pauses for 30 s, the sixth for 60 s, the twelfth and later for 64
    // min. Capping the shift keeps it from overflowing.
    failures.pausedUntilMs = nowMs + std::min(FIRST_PAUSE_MS << std::min(beyond, LAST_DOUBLING), LONGEST_PAUSE_MS);
}

} // namespace kordane::localserver
