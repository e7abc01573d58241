#pragma once

#include <string>

#include "component/base/Navigation.h"
#include "component/dialog/InfoTips.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/manager/LoadingManager.h"
#include "foundation/service/Command.h"
#include "foundation/service/FaultInfo.h"
#include "module/fight/model/FightDataCenter.h"

namespace kordane {

/// What the calls that start a fight share. The battle screen is shown while they wait, so one that brings no record
/// says why and goes back.
class FightCmd : public Command<amf::Value> {
protected:
    /// The row or tile that the fight was started from is no longer waiting for an answer.
    static void endHandOver() {
        FightDataCenter::ins().currentPveInfoItem.reset();
        FightDataCenter::ins().currentElitePveItem.reset();
    }

private:
    void emptyResult() final { abandon("战斗返回null"); }
    bool omitDefaultFault() const final { return true; }
    void fault(const FaultInfo& info) final { abandon(faultText(info)); }

    static void abandon(const std::string& reason) {
        InfoTips::ins().showInfo(reason);
        LoadingManager::ins().hideDataLoading();
        changeScreen(ScreenConst::BACK);
        endHandOver();
    }
};

} // namespace kordane
