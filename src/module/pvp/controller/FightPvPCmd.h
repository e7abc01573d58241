#pragma once

#include "foundation/model/GlobalVars.h"
#include "module/pvp/model/ArenaModel.h"
#include "module/pvp/service/PvpDelegate.h"
#include "module/shadowroad/controller/FightCmd.h"

namespace kordane {

/// Challenges another player, books the fight's use and the exchange of ranks that a win brings, and hands the record
/// to the battle, whose screen is shown meanwhile.
class FightPvPCmd : public FightCmd {
public:
    FightPvPCmd(Ref<PvpDTO> target, const RefList<Embattle>& embattles) : _target(std::move(target)) {
        GlobalVars::ins().isPvP = true;
        PvpDelegate(*this).fightVsFreindV2(_target->userId, embattles);
        changeScreen(ScreenConst::SCREEN_FIGHT);
    }

private:
    Holdings touches() const override {
        return Holding::RECORD | Holding::HEROES | Holding::ARENA | Holding::STORAGE | Holding::SOULS |
               Holding::EQUIPMENT;
    }

    void fought(amf::Value record) override {
        FightDataCenter& fight = FightDataCenter::ins();
        fight.storeFight(std::move(record));
        ArenaModel::ins().fought(_target, fight.gains.won);
        fight.isFirstFight = true;
        EventBus::ins().dispatch(GameEvent::SHOW_FIGHT, fight.fightData);
    }

    Ref<PvpDTO> _target;
};

} // namespace kordane
