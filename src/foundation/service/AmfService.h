#pragma once

#include <string>

#include "foundation/service/RemoteOperation.h"

namespace kordane {

/// One service of a server: its remote name and the address at which it listens.
struct AmfService {
    std::string destination;
    std::string endPoint;

    RemoteOperation getOperation(std::string name) const {
        return RemoteOperation({endPoint, destination, std::move(name)});
    }
};

} // namespace kordane
