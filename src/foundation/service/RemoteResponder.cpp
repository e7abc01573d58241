/*
 * Gives a failed call to one handler, then tells the guide its name.
 */
#include "foundation/service/RemoteResponder.h"

#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/service/IDefaultFaultHandlUtil.h"

namespace kordane {

void RemoteResponder::fault(const FaultInfo& info) {
    if (omitDefaultFault()) {
        _target->fault(info);
    } else {
        IDefaultFaultHandlUtil::ins().handleFault(info);
    }
    // Runs on both routes, also for an empty answer that `CommandBase::emptyResult` turns into a
    // fault.
    EventBus::ins().dispatch(GuideEvent::CALL_FAILED, _callName);
}

} // namespace kordane
