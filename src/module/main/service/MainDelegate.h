#pragma once

#include <string>

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The operations of a game server's front door.
class MainDelegate : public ServiceDelegate {
public:
    explicit MainDelegate(CommandBase& command) : ServiceDelegate(ClientConst::MAIN, command) {}

    void init() { call("init"); }
    void dic(const std::string& key) { call("dic", key); }
    void listServers() { call("listServers"); }
};

} // namespace kordane
