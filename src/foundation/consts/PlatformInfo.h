#pragma once

#include <string>
#include <string_view>

#include "foundation/consts/Settings.h"

namespace kordane {

/// One distribution channel. Rows are told apart by their address in memory, since two have the same numbers.
struct PlatformInfo {
    int id;
    int channel;
    BaseAddress address;
    std::string_view name = {};

    /// The scheme and host of the channel's login server.
    const std::string& domain() const { return Settings::ins().baseAddresses.at(static_cast<size_t>(address)); }
};

} // namespace kordane
