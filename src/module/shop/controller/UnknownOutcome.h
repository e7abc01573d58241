#pragma once

#include "foundation/service/Command.h"
#include "foundation/service/FaultInfo.h"
#include "foundation/service/RemoteResponder.h"

namespace kordane {

/// For a purchase whose answer could not be read: the server may have sold or not, so the player hears the tip of a
/// call with no answer, which claims neither, and whoever waits on the call hears that it ended without a result.
inline void tellOutcomeUnknown(CommandBase& command) {
    RemoteResponder(command.responder(), command.callName()).fault({.message = FaultInfo::failedCall().message});
}

} // namespace kordane
