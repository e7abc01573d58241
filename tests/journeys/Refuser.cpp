#include "journeys/Refuser.h"

#include "platform/amf/Codec.h"

namespace kordane {

Refuser::Refuser(Driver& player, uint32_t seed) : _dice(seed) {
    player.peer().relayTo([this, relay = Driver::relayOverHttp()](const std::string& url, const std::string& body) {
        return !body.empty() && below(5) == 0 ? refuse(body) : relay(url, body);
    });
}

HttpTransport::Response Refuser::refuse(const std::string& request) {
    ++_refused;
    const amf::Message call = amf::decodePacket(request).messages.at(0);
    switch (below(3)) {
        case 0:
            return amf::encodePacket(
                {.messages = {call.fault(amf::Value::map({{"code", "103"}, {"message", "E:服务器忙"}}))}});
        case 1:
            return std::nullopt;
        default:
            return amf::encodePacket({.messages = {call.result(nullptr)}});
    }
}

} // namespace kordane
