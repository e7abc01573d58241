#pragma once

#include "foundation/service/FaultInfo.h"
#include "platform/amf/Value.h"

namespace kordane {

/// Hears how one remote call ended.
class IResponder {
public:
    virtual ~IResponder() = default;

    virtual void result(const amf::Value& data) = 0;
    virtual void fault(const FaultInfo& info) = 0;
    /// True when it handles its own faults; otherwise they go to the default handler and `fault` is never called.
    virtual bool omitDefaultFault() const = 0;
};

} // namespace kordane
