#pragma once

#include "platform/amf/Value.h"
#include "platform/core/Scope.h"

namespace kordane {

/// Holds the identity object, which goes first in every call.
struct ServerParams {
    static ServerParams& ins() { return Scope::get<ServerParams>(); }

    /// Starts with the selected channel, no server and no user.
    ServerParams();

    void setUserId(const std::string& userId) { idObj.set("vl_userid", userId); }
    void setServerId(Number serverId) { idObj.set("vl_server_id", serverId); }

    amf::Value idObj;
};

} // namespace kordane
