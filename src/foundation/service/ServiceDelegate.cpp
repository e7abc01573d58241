#include "foundation/service/ServiceDelegate.h"

#include "foundation/service/GameServiceLocator.h"
#include "platform/core/Log.h"

namespace kordane {

ServiceDelegate::ServiceDelegate(std::string_view clientId, CommandBase& command)
    : _command(command), _responder(command.responder()) {
    if (const AmfService* service = GameServiceLocator::ins().getService(clientId)) {
        _service = *service;
    } else {
        // Without an endpoint its calls fail like any that cannot reach the server.
        reportProblem("{} is called before a server was entered", clientId);
        _service.destination = clientId;
    }
}

} // namespace kordane
