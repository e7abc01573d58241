#pragma once

#include <string>
#include <vector>

#include "foundation/service/RemoteResponder.h"

namespace kordane {

/// Carries one call to the server, the identity object first, and brings back its result or fault.
class AmfLoader {
public:
    AmfLoader(std::string endPoint, std::string destination, std::string method)
        : _endPoint(std::move(endPoint)), _destination(std::move(destination)), _method(std::move(method)) {}

    /// The call's name on the wire, such as "heroClient.listUserHeros".
    std::string fullUrl() const { return _destination + "." + _method; }

    /// Returns at once. The pending call holds the responder until that has heard the answer.
    void send(std::vector<amf::Value> args, RemoteResponder responder) const;

private:
    std::string _endPoint;
    std::string _destination;
    std::string _method;
};

} // namespace kordane
