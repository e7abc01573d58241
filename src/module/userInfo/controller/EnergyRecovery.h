#pragma once

#include <memory>
#include <utility>

#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "module/userInfo/controller/UserCmds.h"
#include "platform/core/Owner.h"
#include "platform/core/Scope.h"

namespace kordane {

/// How the countdowns ask for energy that is due: however many of them want a point, one call is out at a time. The
/// server books the point when asked, so a call whose answer is lost leaves the record to be asked for again.
class EnergyRecovery : public Owner {
public:
    static EnergyRecovery& ins() { return Scope::get<EnergyRecovery>(); }

    /// Asks, unless a call is out already. `onAnswer` hears the player's record when the answer brings one.
    void ask(Callback<Ref<UserBase>> onAnswer) {
        // While the record is being asked for again, its answer brings the energy that is due.
        if (!_out.expired() || Resync::ins().settling(Holding::RECORD)) return;
        // The ticket travels in the command's callback, so it is gone once the call has ended, however it ended.
        const auto ticket = std::make_shared<int>(0);
        _out = ticket;
        send<RecoverEnergyCmd>(
            owned([ticket, onAnswer = std::move(onAnswer)](const Ref<UserBase>& user) { onAnswer(user); }));
    }

private:
    std::weak_ptr<const int> _out;
};

} // namespace kordane
