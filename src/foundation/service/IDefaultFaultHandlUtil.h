#pragma once

#include "foundation/service/FaultInfo.h"
#include "platform/core/Scope.h"

namespace kordane {

/// Takes every fault that its command does not handle: shows its `faultText` and hides the loading overlay.
class IDefaultFaultHandlUtil {
public:
    static IDefaultFaultHandlUtil& ins() { return Scope::get<IDefaultFaultHandlUtil>(); }
    virtual ~IDefaultFaultHandlUtil() = default;

    virtual void handleFault(const FaultInfo& info) = 0;
};

} // namespace kordane
