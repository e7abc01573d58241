#pragma once

#include <random>
#include <string>

#include "support/client/Driver.h"

namespace kordane {

/// A bad day on the wire: one answer in five is a fault, null, of the wrong type, damaged somewhere inside, cut short
/// or lost, and some operations are answered late and out of order.
class Spoiler {
public:
    Spoiler(Driver& player, uint32_t seed);

    /// Between two moves of the player: holds an operation back, or lets its answers through.
    void meddle();

private:
    size_t below(size_t bound) { return _dice() % bound; }
    HttpTransport::Response spoil(std::string bytes, const std::string& request);
    amf::Value strangeValue();
    void damage(const amf::Value& value);

    ScriptedPeer& _peer;
    std::mt19937 _dice;
    std::string _held;
};

} // namespace kordane
