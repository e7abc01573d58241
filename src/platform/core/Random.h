#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Scope.h"

namespace kordane {

/// The client's only source of chance. Tests install one with a fixed seed.
class Random {
public:
    static Random& ins() { return Scope::get<Random>(); }

    Random();
    explicit Random(uint64_t seed);
    ~Random();

    /// Uniform in [0, 1).
    double next();

private:
    struct Engine;
    std::unique_ptr<Engine> _engine;
};

} // namespace kordane
