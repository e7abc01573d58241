#pragma once

#include <string>
#include <string_view>

#include "foundation/consts/ClientConst.h"
#include "foundation/service/AmfService.h"
#include "foundation/service/Command.h"

namespace kordane {

/// The base of a module's delegate, which names the operations of one remote client, one line each.
class ServiceDelegate {
protected:
    ServiceDelegate(std::string_view clientId, CommandBase& command);

    template <class... Args>
    void call(std::string operation, const Args&... args) const {
        std::vector<amf::Value> values;
        (values.emplace_back(args), ...);
        _command.calling(_service.destination + "." + operation);
        _service.getOperation(std::move(operation)).invoke(_responder, std::move(values));
    }

private:
    CommandBase& _command;
    AmfService _service;
    Ref<IResponder> _responder;
};

} // namespace kordane
