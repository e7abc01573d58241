#pragma once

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

/// Every call goes to the server and back again.
inline void deliverAnswers(Driver& player) {
    player.peer().relayTo(Driver::relayOverHttp());
}

} // namespace kordane
