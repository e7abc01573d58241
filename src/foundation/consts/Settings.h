#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"

namespace kordane {

/// The six login servers that the distribution channels share. A is the developers'.
enum class BaseAddress { A, B, C, D, E, F };

/// What the build was configured with; see Settings.cmake.
struct Settings {
    static Settings& ins() { return Scope::get<Settings>(); }

    Settings();

    /// Lets one server stand in for every base address and for the ping host. It must come before the first call.
    void useServer(std::string_view url);

    size_t channelRow; ///< of `PlatformConst::ROWS`, from 1
    std::array<std::string, 6> baseAddresses;
    std::string pingUrl;
    std::string pexumRzId;
    std::string pexumTqId;
};

} // namespace kordane
