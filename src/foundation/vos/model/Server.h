#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One game server of the server list.
struct Server {
    Number id = unset;
    std::string amfUrl; ///< where its remote calls go
    std::string payUrl;
    std::string serverName;
    Number createdAt = unset;
    int status = 0;
    int serverStatus = 0; ///< 0 normal, 1 new, 2 full

    AMF_FIELDS(id, amfUrl, payUrl, serverName, createdAt, status, serverStatus)
};

} // namespace kordane
