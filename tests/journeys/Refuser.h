#pragma once

#include <deque>
#include <random>
#include <string>

#include "support/client/Driver.h"

namespace kordane {

/// A wire that fails calls: one call in five goes wrong, in one of four ways. Three of them turn the call away before
/// it reaches the server, and the client hears a fault, a failed request or an empty answer in its place: since the
/// server has not acted, the client must not have either. In the fourth the server acts and its answer is lost, or
/// comes cut in half: the client cannot know what was done, and must ask again until it holds what the server does.
class Refuser {
public:
    Refuser(Driver& player, uint32_t seed);

    /// How many calls have gone wrong so far.
    size_t refused() const { return _refused; }
    /// How many of those the server has carried out.
    size_t lost() const { return _lost; }
    /// The last few calls that went wrong, with how, the latest last.
    std::string recent() const;

private:
    size_t below(size_t bound) { return _dice() % bound; }
    HttpTransport::Response refuse(const std::string& request);
    HttpTransport::Response lose(HttpTransport::Response answer);
    void note(const std::string& request, const char* how);

    std::mt19937 _dice;
    size_t _refused = 0;
    size_t _lost = 0;
    std::deque<std::string> _recent;
};

} // namespace kordane
