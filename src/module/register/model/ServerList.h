#pragma once

#include "foundation/vos/model/Server.h"

namespace kordane {

/// The game servers that an account may enter.
struct ServerList {
    RefList<Server> lastServers;
    RefList<Server> allServers;

    /// The one behind the enter button; none when there is no server at all.
    Ref<Server> proposed() const {
        const RefList<Server>& servers = lastServers.empty() ? allServers : lastServers;
        return servers.empty() ? nullptr : servers.front();
    }
};

} // namespace kordane
