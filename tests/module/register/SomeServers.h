#pragma once

#include <string>

#include "support/client/Driver.h"

namespace kordane {

/// An answer to "listServers" with servers 1 to `count`, named "N区·青岚", whose statuses go round from 1 to 3 and 0.
/// They all lead to the local server.
inline amf::Value someServers(LocalServer& local, int count, std::initializer_list<size_t> recentIds = {}) {
    RefList<Server> all;
    for (int id = 1; id <= count; ++id) {
        Server& server = *all.emplace_back(std::make_shared<Server>());
        server.id = id;
        server.amfUrl = local.amfUrl();
        server.serverName = std::to_string(id) + "区·青岚";
        server.serverStatus = id % 4;
    }
    RefList<Server> recent;
    for (const size_t id : recentIds) recent.push_back(all.at(id - 1));
    return amf::Value::map({{"allServers", all}, {"lastServers", recent}});
}

} // namespace kordane
