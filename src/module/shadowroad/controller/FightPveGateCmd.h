#pragma once

#include "foundation/vos/bean/Embattle.h"
#include "module/shadowroad/controller/FightCmd.h"

namespace kordane {

/// Fights a gate of the campaign or the trials: switches to the battle screen at once, applies the answer to the gate
/// that the fight was started from, and hands the record to the battle.
class FightPveGateCmd : public FightCmd {
public:
    FightPveGateCmd(Number gateId, const RefList<Embattle>& embattles, FightCost cost);

private:
    void fought(amf::Value record) override;
};

/// Lets the next chapter of the campaign be chosen, and notes that it is yet to be revealed.
void openNextChapter();

} // namespace kordane
