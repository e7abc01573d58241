#pragma once

#include "foundation/service/IResponder.h"
#include "platform/core/Ref.h"

namespace kordane {

/// Routes the end of one call: a result to its responder, a fault to the responder or to the default handler.
class RemoteResponder : public IResponder {
public:
    explicit RemoteResponder(Ref<IResponder> target) : _target(std::move(target)) {}

    void result(const amf::Value& data) override { _target->result(data); }
    void fault(const FaultInfo& info) override;
    bool omitDefaultFault() const override { return _target->omitDefaultFault(); }

private:
    Ref<IResponder> _target;
};

} // namespace kordane
