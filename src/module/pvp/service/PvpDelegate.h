/*
 * Gives the arena commands one method for each remote operation. A command passes itself in and
 * calls one method, which forwards the operation's name and any arguments to `call`.
 */
#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"
#include "foundation/vos/bean/Embattle.h"

namespace kordane {

/// The operations of the arena.
class PvpDelegate : public ServiceDelegate {
public:
    explicit PvpDelegate(CommandBase& command) : ServiceDelegate(ClientConst::PVP, command) {}

    void enterPvp() { call("enterPvp"); }
    void fightVsFreindV2(Number friendId, const RefList<Embattle>& embattles) {
        // The string is the name sent to the service, so its spelling must stay as it is.
        call("fightVsFreindV2", friendId, embattles);
    }
    void acquirePvpRankAward() { call("acquirePvpRankAward"); }
    void acquirePvpRankBoxAward() { call("acquirePvpRankBoxAward"); }
    void listAwardRule() { call("listAwardRule"); }
    void allTopRankList() { call("allTopRankList"); }
    void addFightCount() { call("addFightCount"); }
};

} // namespace kordane
