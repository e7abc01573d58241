#include "journeys/Refuser.h"

#include "platform/amf/Codec.h"

namespace kordane {

namespace {

enum Refusal : uint8_t { FAULT, NO_ANSWER, EMPTY_ANSWER, ANSWER_LOST, REFUSALS };

} // namespace

Refuser::Refuser(Driver& player, uint32_t seed) : _dice(seed) {
    player.peer().relayTo([this, relay = Driver::relayOverHttp()](const std::string& url, const std::string& body) {
        if (body.empty() || below(5) != 0) return relay(url, body);
        ++_refused;
        return below(REFUSALS) == ANSWER_LOST ? lose(relay(url, body)) : refuse(body);
    });
}

HttpTransport::Response Refuser::refuse(const std::string& request) {
    const amf::Message call = amf::decodePacket(request).messages.at(0);
    switch (below(REFUSALS - 1)) {
        case FAULT:
            return amf::encodePacket(
                {.messages = {call.fault(amf::Value::map({{"code", "103"}, {"message", "E:服务器忙"}}))}});
        case NO_ANSWER:
            return std::nullopt;
        default:
            return amf::encodePacket({.messages = {call.result(nullptr)}});
    }
}

HttpTransport::Response Refuser::lose(HttpTransport::Response answer) {
    ++_lost;
    if (!answer || below(2) == 0) return std::nullopt;
    return answer->substr(0, answer->size() / 2);
}

} // namespace kordane
