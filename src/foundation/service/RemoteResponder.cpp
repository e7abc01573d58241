#include "foundation/service/RemoteResponder.h"

#include "foundation/service/IDefaultFaultHandlUtil.h"

namespace kordane {

void RemoteResponder::fault(const FaultInfo& info) {
    if (omitDefaultFault()) {
        _target->fault(info);
    } else {
        IDefaultFaultHandlUtil::ins().handleFault(info);
    }
}

} // namespace kordane
