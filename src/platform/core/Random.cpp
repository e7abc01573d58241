#include "platform/core/Random.h"

#include <random>

namespace kordane {

struct Random::Engine {
    std::mt19937_64 bits;
};

Random::Random() : Random(std::random_device{}()) {}

Random::Random(uint64_t seed) : _engine(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

Random::~Random() = default;

double Random::next() {
    // The top 53 bits fill a double exactly, so the result is the same with every standard library.
    return static_cast<double>(_engine->bits() >> 11) * 0x1p-53;
}

} // namespace kordane
