#pragma once

#include <random>
#include <string>

#include "support/client/Driver.h"

namespace kordane {

/// A wire that turns calls away: one call in five never reaches the server, and the client hears a fault, a failed
/// request or an empty answer in its place. Since the server has not acted, the client must not have either.
class Refuser {
public:
    Refuser(Driver& player, uint32_t seed);

    /// How many calls have been turned away so far.
    size_t refused() const { return _refused; }

private:
    size_t below(size_t bound) { return _dice() % bound; }
    HttpTransport::Response refuse(const std::string& request);

    std::mt19937 _dice;
    size_t _refused = 0;
};

} // namespace kordane
