#pragma once

#include <string>

namespace kordane {

/// Why a remote call brought no result.
struct FaultInfo {
    std::string code = {}; ///< the server's, such as "103"
    std::string message = {};
    bool callFailed = false; ///< no word came from the server, so it has refused nothing

    static FaultInfo failedCall() { return {.message = "网络不给力+.+", .callFailed = true}; }
};

/// What the player is told of a fault. Servers put the kind of error before a colon and details after a second one.
std::string faultText(const FaultInfo& info);

} // namespace kordane
