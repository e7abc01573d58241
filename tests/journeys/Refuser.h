#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/client/Driver.h"

namespace kordane {

/// A wire that fails calls: one call in five goes wrong, in one of five ways. Three of them turn the call away before
/// it reaches the server, and the client hears a fault, a failed request or an empty answer in its place: since the
/// server has not acted, the client must not have either. In the fourth the server acts and its answer is lost, or
/// comes cut in half: the client cannot know what was done, and must ask again until it holds what the server does.
/// In the fifth the server was held up: the client hears nothing, and the server carries the call out late, after it
/// has answered one to three calls that the client sent later with the state from before.
class Refuser {
public:
    Refuser(Driver& player, uint32_t seed);

    /// How many calls have gone wrong so far.
    size_t refused() const { return _refused; }
    /// How many of those the server has carried out, late or not.
    size_t lost() const { return _lost; }
    /// How many of those it has carried out late.
    size_t late() const { return _late; }
    /// Runs whenever the server carries out a call late.
    void onLateDeed(std::function<void()> heard) { _onLateDeed = std::move(heard); }
    /// The last few calls that went wrong, with how, the latest last.
    std::string recent() const;

private:
    struct Held {
        std::string url;
        std::string body;
        int callsBefore; ///< that the server answers before it carries this one out
    };

    size_t below(size_t bound) { return _dice() % bound; }
    HttpTransport::Response refuse(const std::string& request);
    HttpTransport::Response lose(HttpTransport::Response answer);
    void note(const std::string& request, const char* how);
    /// Carries out the held calls whose turn has come, after the call just answered.
    void carryOutHeld(const ScriptedPeer::Relay& relay);

    std::mt19937 _dice;
    size_t _refused = 0;
    size_t _lost = 0;
    size_t _late = 0;
    std::deque<std::string> _recent;
    std::vector<Held> _held;
    std::function<void()> _onLateDeed;
};

} // namespace kordane
