#pragma once

#include "component/dialog/InfoTips.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/manager/LoadingManager.h"
#include "foundation/service/IDefaultFaultHandlUtil.h"

namespace kordane {

/// What the player sees of a failed call whose command does not speak for itself.
class DefaultFaultHandlUtil : public IDefaultFaultHandlUtil {
public:
    void handleFault(const FaultInfo& info) override {
        InfoTips::ins().showInfo(faultText(info));
        LoadingManager::ins().hideDataLoading();
        EventBus::ins().dispatch(GuideEvent::CALL_FAILED);
    }
};

} // namespace kordane
