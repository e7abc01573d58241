#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace kordane::amf {

/// How the value of a header or message is laid out.
enum class Layout : uint8_t {
    Amf3,      ///< the switch marker, then the value in AMF3
    Arguments, ///< an AMF0 array whose every entry switches to AMF3
    Amf0,
};

struct Header {
    std::string name;
    bool mustUnderstand = false;
    Value value;
    Layout layout = Layout::Amf3;
};

struct Message {
    std::string target;   ///< of a call "client.operation"; of a reply "/1/onResult" or "/1/onStatus"
    std::string response; ///< of a call "/1"
    Value body;
    Layout layout = Layout::Amf3;

    static Message call(std::string name, std::vector<Value> arguments) {
        return {std::move(name), "/1", Value(std::move(arguments)), Layout::Arguments};
    }

    /// The replies to this call.
    Message result(Value value) const { return {resultTarget(), "null", std::move(value)}; }
    Message fault(Value info) const { return {faultTarget(), "null", std::move(info)}; }
    std::string resultTarget() const { return response + "/onResult"; }
    std::string faultTarget() const { return response + "/onStatus"; }
};

/// The body of one remoting request or response.
struct Packet {
    uint16_t version = 3;
    std::vector<Header> headers = {};
    std::vector<Message> messages = {};
};

inline constexpr const char* CONTENT_TYPE = "application/x-amf";

} // namespace kordane::amf
