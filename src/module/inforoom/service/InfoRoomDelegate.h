#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The notice service's operations for task awards and help.
class InfoRoomDelegate : public ServiceDelegate {
public:
    explicit InfoRoomDelegate(CommandBase& command) : ServiceDelegate(ClientConst::NOTICE, command) {}

    void listSysAwards() { call("listSysAwards"); }
    void acquireSysAwards(Number sysAwardId) { call("acquireSysAwards", sysAwardId); }
    void getSysAwardsCount() { call("listSysAwardsCount"); }
    void gameHelps() { call("gameHelps"); }
};

} // namespace kordane
