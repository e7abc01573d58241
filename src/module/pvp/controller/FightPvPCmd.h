#pragma once

#include "foundation/model/GlobalVars.h"
#include "module/pvp/service/PvpDelegate.h"
#include "module/shadowroad/controller/FightCmd.h"

namespace kordane {

/// Challenges another player and hands the record to the battle, whose screen is shown meanwhile.
class FightPvPCmd : public FightCmd {
public:
    FightPvPCmd(Number friendId, const RefList<Embattle>& embattles) {
        GlobalVars::ins().isPvP = true;
        PvpDelegate(*this).fightVsFreindV2(friendId, embattles);
        changeScreen(ScreenConst::SCREEN_FIGHT);
    }

private:
    void fought(amf::Value record) override {
        FightDataCenter& fight = FightDataCenter::ins();
        fight.storeFight(std::move(record));
        fight.isFirstFight = true;
        EventBus::ins().dispatch(GameEvent::SHOW_FIGHT, fight.fightData);
    }
};

} // namespace kordane
