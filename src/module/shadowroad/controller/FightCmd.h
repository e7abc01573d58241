#pragma once

#include <string>
#include <utility>

#include "component/base/Navigation.h"
#include "component/dialog/InfoTips.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/manager/LoadingManager.h"
#include "foundation/service/Command.h"
#include "foundation/service/FaultInfo.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/fight/model/FightDataCenter.h"

namespace kordane {

/// What a fight takes from the player. The server takes it as it fights, so the client books it only when the record
/// has come: a fight that the server refuses takes nothing, and the next one is priced as the server prices it.
struct FightCost {
    int energy = 0;
    int crystals = 0;
    Ref<UserPveGate> countedGate; ///< the gate whose fights today this one adds to, if it counts them

    void book() const;
};

/// What the calls that start a fight share. The battle screen is shown while they wait, so one that brings no record
/// says why and goes back, having booked nothing.
class FightCmd : public Command<amf::Value> {
protected:
    explicit FightCmd(FightCost cost = {}) : _cost(std::move(cost)) {}

    /// The record of a fight that took place; its cost has been booked.
    virtual void fought(amf::Value record) = 0;

    /// A gate fight may change the player's record, the heroes' experience, the gate's count and stars and whatever
    /// its awards bring.
    Holdings touches() const override {
        return Holding::RECORD | Holding::HEROES | Holding::GATES | Holding::STORAGE | Holding::SOULS |
               Holding::EQUIPMENT;
    }

    /// The row or tile that the fight was started from is no longer waiting for an answer.
    static void endHandOver() {
        FightDataCenter::ins().currentPveInfoItem.reset();
        FightDataCenter::ins().currentElitePveItem.reset();
    }

private:
    void result(amf::Value record) final;
    void emptyResult() final { abandon("战斗返回null"); }
    bool omitDefaultFault() const final { return true; }
    void fault(const FaultInfo& info) final { abandon(faultText(info)); }

    static void abandon(const std::string& reason) {
        InfoTips::ins().showInfo(reason);
        LoadingManager::ins().hideDataLoading();
        changeScreen(ScreenConst::BACK);
        endHandOver();
    }

    FightCost _cost;
};

} // namespace kordane
