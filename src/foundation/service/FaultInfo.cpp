/*
 * Cuts the player's text out of a fault's message.
 */
#include "foundation/service/FaultInfo.h"

namespace kordane {

std::string faultText(const FaultInfo& info) {
    const std::string& message = info.message;
    if (message.empty()) return "service error";
    const size_t colon = message.find(':');
    if (colon == std::string::npos) return message;
    const std::string rest = message.substr(colon + 1);
    const std::string piece = rest.substr(0, rest.find(':'));
    // "kind:text:details" gives "text"; "kind:" and "kind::details" give an empty piece, so the
    // whole message stands.
    return piece.empty() ? message : piece;
}

} // namespace kordane
