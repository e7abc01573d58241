#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/amf/Codec.h"
#include "support/client/Driver.h"

namespace kordane {

/// The server carries out each call of `operation` (such as "selectedHerosAwardItem"), and its answer is lost on the
/// way; every other call goes to the server and back as usual.
inline void loseAnswersTo(Driver& player, const std::string& operation) {
    player.peer().relayTo(
        [relay = Driver::relayOverHttp(), suffix = "." + operation](const std::string& url, const std::string& body) {
            HttpTransport::Response answer = relay(url, body);
            if (!body.empty() && amf::decodePacket(body).messages.at(0).target.ends_with(suffix))
                return decltype(answer){};
            return answer;
        });
}

/// The server carries out the call of `operation` that follows `spared` others, and its answer is lost on the way.
/// For `outage` after that, no call reaches the server at all.
inline void loseOneAnswerTo(Driver& player, const std::string& operation, size_t spared = 0,
                            std::chrono::milliseconds outage = {}) {
    player.peer().relayTo([relay = Driver::relayOverHttp(), suffix = "." + operation, spared, outage,
                           &clock = player.clock(), seen = size_t{0}, downUntil = std::optional<int64_t>()](
                              const std::string& url, const std::string& body) mutable {
        if (downUntil && clock.uptimeMs() < *downUntil) return HttpTransport::Response{};
        HttpTransport::Response answer = relay(url, body);
        if (!body.empty() && amf::decodePacket(body).messages.at(0).target.ends_with(suffix) && seen++ == spared) {
            downUntil = clock.uptimeMs() + outage.count();
            return HttpTransport::Response{};
        }
        return answer;
    });
}

/// Every call goes to the server and back again.
inline void deliverAnswers(Driver& player) {
    player.peer().relayTo(Driver::relayOverHttp());
}

} // namespace kordane
