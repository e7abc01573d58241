/*
 * Encodes a call as an AMF packet of one message, posts it and picks the reply out of the answer
 * by its target. A call that cannot be encoded is answered before `call` returns; the others are
 * answered from the transport's completion.
 */
#include "platform/net/RemotingConnection.h"

#include "platform/amf/Codec.h"
#include "platform/net/HttpTransport.h"

namespace kordane {

namespace {

RemoteReply readReply(const amf::Message& call, const HttpTransport::Response& response,
                      const amf::AliasTable& aliases) {
    if (!response) return {};
    try {
        for (const amf::Message& message : amf::decodePacket(*response, aliases).messages) {
            if (message.target == call.resultTarget()) return {RemoteReply::Status::Result, message.body};
            if (message.target == call.faultTarget()) return {RemoteReply::Status::Fault, message.body};
        }
        // The packet was readable, but none of its messages is addressed to this call, so the
        // default `CallFailed` stands.
        return {};
    } catch (const amf::Error&) {
        return {};
    }
}

} // namespace

void RemotingConnection::call(std::string name, std::vector<amf::Value> arguments,
                              std::function<void(const RemoteReply&)> onReply) const {
    const amf::Message message = amf::Message::call(std::move(name), std::move(arguments));
    std::string request;
    try {
        request = amf::encodePacket({.messages = {message}});
    } catch (const amf::Error&) {
        return onReply({});
    }
    // The closure takes a copy of the message for its targets and the address of the alias table,
    // so it needs nothing of the connection itself.
    HttpTransport::ins().post(
        _endPoint, amf::CONTENT_TYPE, std::move(request),
        [message, aliases = &_aliases, onReply = std::move(onReply)](const HttpTransport::Response& response) {
            onReply(readReply(message, response, *aliases));
        });
}

} // namespace kordane
