#pragma once

#include <chrono>

namespace kordane {

using namespace std::chrono_literals; // NOLINT(google-build-using-namespace): 0.3s is how durations are written

using Seconds = std::chrono::duration<double>;

} // namespace kordane
