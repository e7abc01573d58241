#include "foundation/service/Command.h"

#include "foundation/manager/LoadingManager.h"
#include "foundation/service/GameServiceLocator.h"
#include "foundation/service/IDefaultFaultHandlUtil.h"
#include "foundation/service/RemoteResponder.h"

namespace kordane {

/// The responder that the transport holds. A command calls before anyone can own it, so this takes hold afterwards.
class CommandBase::PendingCall : public IResponder {
public:
    explicit PendingCall(CommandBase& command) : _command(command) {}

    void hold() { _hold = _command.shared_from_this(); }

    void result(const amf::Value& data) override {
        if (superseded()) return _command.settle(false);
        Resync::ins().heard();
        _command.hideLoading();
        const bool inDoubt = _command.copyInDoubt();
        if (_command.deliver(data)) {
            Resync::ins().booked(_command.touches(), _command._sentAt);
            // What the answer was booked on, or what a fetch still on its way will bring, may be older than the call.
            if (inDoubt) Resync::ins().ask(_command.touches());
            return _command.settle(true);
        }
        if (data.isNull()) return _command.endWithout(&CommandBase::emptyResult);
        _command.unreadable();
    }

    void fault(const FaultInfo& info) override {
        if (superseded()) return _command.settle(false);
        if (!info.callFailed) Resync::ins().heard();
        _command.hideLoading();
        // The server may have carried out a call whose answer never came, or may yet.
        if (info.callFailed) Resync::ins().doubt(_command.touches());
        if (_command.omitDefaultFault()) {
            _command.fault(info);
        } else {
            defaultFault(info);
        }
        _command.settle(false);
    }

    /// It routes every fault itself, so that it hears each one.
    bool omitDefaultFault() const override { return true; }

private:
    /// The player has entered a server since; what an earlier one answers must not mix with its state.
    bool superseded() const { return _entry != GameServiceLocator::ins().entryCount(); }

    CommandBase& _command;
    int _entry = GameServiceLocator::ins().entryCount();
    Ref<CommandBase> _hold;
};

Ref<IResponder> CommandBase::responder() {
    auto call = _call.lock();
    if (!call) {
        _call = call = std::make_shared<PendingCall>(*this);
        if (!weak_from_this().expired()) call->hold();
    }
    return call;
}

void CommandBase::handOverToCall() {
    _sentAt = Resync::ins().stamp();
    _copyInDoubt = !_fetchOfResync && Resync::ins().inDoubt(touches());
    if (const auto call = _call.lock()) {
        call->hold();
    } else {
        hideLoading(); // it found that it has nothing to ask
        settle(true);
    }
}

void CommandBase::watch(Callback<bool> settled) {
    _settled = std::move(settled);
    if (_outcome) _settled(*_outcome); // it ended before anyone watched
}

void CommandBase::settle(bool came) {
    if (_outcome) return;
    _outcome = came;
    _settled(came);
}

bool CommandBase::copyInDoubt() const {
    if (_fetchOfResync) return false;
    const Resync& resync = Resync::ins();
    return _copyInDoubt || resync.inDoubt(touches()) || resync.replacedSince(touches(), _sentAt);
}

bool CommandBase::replacing(Holdings holdings, int part) {
    Resync& resync = Resync::ins();
    if (resync.olderThanBooked(holdings, _sentAt, part)) {
        resync.ask(holdings);
        return false;
    }
    resync.replaced(holdings, _sentAt, part);
    return true;
}

void CommandBase::unreadable() {
    endWithout(&CommandBase::unreadableResult);
}

void CommandBase::endWithout(void (CommandBase::*ending)()) {
    if (_outcome) return;
    // Even a server that answers nothing may have done something first: its word on what the call touches costs
    // little.
    Resync::ins().ask(touches());
    settle(false);
    (this->*ending)();
}

void CommandBase::showLoading() {
    _showsLoading = true;
    LoadingManager::ins().showDataLoading();
}

void CommandBase::hideLoading() {
    if (std::exchange(_showsLoading, false)) LoadingManager::ins().hideDataLoading();
}

void CommandBase::emptyResult() {
    RemoteResponder(responder(), _callName).fault({});
}

void CommandBase::defaultFault(const FaultInfo& info) {
    IDefaultFaultHandlUtil::ins().handleFault(info);
}

} // namespace kordane
