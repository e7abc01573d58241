#pragma once

#include <string>

#include "foundation/service/IResponder.h"
#include "platform/core/Ref.h"

namespace kordane {

/// Routes the end of one call: a result to its responder, a fault to the responder or to the default handler.
class RemoteResponder : public IResponder {
public:
    /// `callName` is the call's name on the wire, which the guide hears when it fails.
    RemoteResponder(Ref<IResponder> target, std::string callName)
        : _target(std::move(target)), _callName(std::move(callName)) {}

    void result(const amf::Value& data) override { _target->result(data); }
    void fault(const FaultInfo& info) override;
    bool omitDefaultFault() const override { return _target->omitDefaultFault(); }

private:
    Ref<IResponder> _target;
    std::string _callName;
};

} // namespace kordane
