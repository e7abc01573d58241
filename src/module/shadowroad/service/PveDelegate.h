#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/Command.h"
#include "foundation/service/ServiceDelegate.h"
#include "foundation/vos/bean/Embattle.h"

namespace kordane {

/// The operations of the campaign and the trials. A pve id names a chapter.
class PveDelegate : public ServiceDelegate {
public:
    explicit PveDelegate(CommandBase& command) : ServiceDelegate(ClientConst::PVE, command) {}

    void cleanoutPveAwards(int pveId) { call("cleanoutPveAwards", pveId); }
    void resetCleanoutPve(int pveId) { call("resetCleanoutPve", pveId); }
    /// `type` is a kind of `PveTypeConst`.
    void listPves(int type) { call("listPves", type); }
    void listGateAwards(int gateId) { call("listGateAwards", gateId); }
    void listPracticePves() { call("listPracticePves"); }
    void listTimeUserPveGates() { call("listTimeUserPveGates"); }
    void listUserPveGates(Number pveId) { call("listUserPveGates", pveId); }
    void openBox(Number pveId) { call("openBox", pveId); }
    void fightPveGateV2(Number gateId, const RefList<Embattle>& embattles) {
        call("fightPveGateV2", gateId, embattles);
    }
};

} // namespace kordane
