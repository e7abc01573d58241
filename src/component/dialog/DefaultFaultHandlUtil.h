#pragma once

#include "component/dialog/InfoTips.h"
#include "foundation/manager/LoadingManager.h"
#include "foundation/service/IDefaultFaultHandlUtil.h"

namespace kordane {

/// What the player sees of a failed call whose command does not speak for itself.
class DefaultFaultHandlUtil : public IDefaultFaultHandlUtil {
public:
    void handleFault(const FaultInfo& info) override {
        InfoTips::ins().showInfo(faultText(info));
        LoadingManager::ins().hideDataLoading();
    }
};

} // namespace kordane
