#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/amf/RecordType.h"
#include "platform/amf/Value.h"

namespace kordane {

/// How a remote call ended.
struct RemoteReply {
    enum class Status {
        Result,
        Fault,      ///< raised by the server
        CallFailed, ///< no connection, an error status, or a response that is no reply to the call
    };

    Status status = Status::CallFailed;
    amf::Value value;
};

/// AMF remoting over the scope's `HttpTransport`: every call is one request and gets exactly one reply.
class RemotingConnection {
public:
    /// The aliases must outlive the calls; the connection need not.
    RemotingConnection(std::string endPoint, const amf::AliasTable& aliases)
        : _endPoint(std::move(endPoint)), _aliases(aliases) {}

    void call(std::string name, std::vector<amf::Value> arguments,
              std::function<void(const RemoteReply&)> onReply) const;

private:
    std::string _endPoint;
    const amf::AliasTable& _aliases;
};

} // namespace kordane
