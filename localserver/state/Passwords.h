#pragma once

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

} // namespace kordane::localserver
