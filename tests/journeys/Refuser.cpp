#include "journeys/Refuser.h"

#include <fmt/format.h>

#include "platform/amf/Codec.h"

namespace kordane {

namespace {

enum Refusal : uint8_t { FAULT, NO_ANSWER, EMPTY_ANSWER, ANSWER_LOST, REFUSALS };

constexpr size_t RECENT = 6;

} // namespace

Refuser::Refuser(Driver& player, uint32_t seed) : _dice(seed) {
    player.peer().relayTo([this, relay = Driver::relayOverHttp()](const std::string& url, const std::string& body) {
        if (body.empty() || below(5) != 0) return relay(url, body);
        ++_refused;
        if (below(REFUSALS) != ANSWER_LOST) return refuse(body);
        HttpTransport::Response answer = lose(relay(url, body));
        note(body, answer ? "carried out, its answer cut" : "carried out, its answer lost");
        return answer;
    });
}

HttpTransport::Response Refuser::refuse(const std::string& request) {
    const amf::Message call = amf::decodePacket(request).messages.at(0);
    switch (below(REFUSALS - 1)) {
        case FAULT:
            note(request, "turned away with a fault");
            return amf::encodePacket(
                {.messages = {call.fault(amf::Value::map({{"code", "103"}, {"message", "E:服务器忙"}}))}});
        case NO_ANSWER:
            note(request, "turned away unanswered");
            return std::nullopt;
        default:
            note(request, "turned away with an empty answer");
            return amf::encodePacket({.messages = {call.result(nullptr)}});
    }
}

HttpTransport::Response Refuser::lose(HttpTransport::Response answer) {
    ++_lost;
    if (!answer || below(2) == 0) return std::nullopt;
    return answer->substr(0, answer->size() / 2);
}

void Refuser::note(const std::string& request, const char* how) {
    _recent.push_back(fmt::format("{} {}", amf::decodePacket(request).messages.at(0).target, how));
    if (_recent.size() > RECENT) _recent.pop_front();
}

std::string Refuser::recent() const {
    return fmt::format("{}", fmt::join(_recent, "; "));
}

} // namespace kordane
