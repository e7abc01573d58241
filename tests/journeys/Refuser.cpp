#include "journeys/Refuser.h"

#include <fmt/format.h>

#include "platform/amf/Codec.h"

namespace kordane {

namespace {

enum Refusal : uint8_t { FAULT, NO_ANSWER, EMPTY_ANSWER, ANSWER_LOST, DEED_LATE, REFUSALS };

constexpr size_t RECENT = 6;
/// The most calls that the server answers before it carries out one that it was held up on.
constexpr size_t MOST_CALLS_BEFORE_A_LATE_DEED = 3;

} // namespace

Refuser::Refuser(Driver& player, uint32_t seed) : _dice(seed) {
    player.peer().relayTo([this, relay = Driver::relayOverHttp()](const std::string& url, const std::string& body) {
        if (body.empty()) return relay(url, body);
        HttpTransport::Response answer;
        if (below(5) != 0) {
            answer = relay(url, body);
        } else {
            ++_refused;
            switch (below(REFUSALS)) {
                case ANSWER_LOST:
                    answer = lose(relay(url, body));
                    note(body, answer ? "carried out, its answer cut" : "carried out, its answer lost");
                    break;
                case DEED_LATE:
                    ++_lost;
                    _held.push_back({url, body, static_cast<int>(1 + below(MOST_CALLS_BEFORE_A_LATE_DEED))});
                    note(body, "held up, unanswered");
                    return answer;
                default:
                    return refuse(body);
            }
        }
        carryOutHeld(relay);
        return answer;
    });
}

void Refuser::carryOutHeld(const ScriptedPeer::Relay& relay) {
    std::vector<Held> due;
    for (Held& held : _held) {
        if (--held.callsBefore == 0) due.push_back(std::move(held));
    }
    std::erase_if(_held, [](const Held& held) { return held.callsBefore == 0; });
    for (const Held& held : due) {
        relay(held.url, held.body);
        ++_late;
        note(held.body, "carried out late");
        if (_onLateDeed) _onLateDeed();
    }
}

HttpTransport::Response Refuser::refuse(const std::string& request) {
    const amf::Message call = amf::decodePacket(request).messages.at(0);
    switch (below(3)) {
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
