#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/service/AnswerReader.h"
#include "foundation/service/IResponder.h"
#include "foundation/service/Resync.h"
#include "platform/core/Callback.h"
#include "platform/core/Owner.h"

namespace kordane {

/// What all commands share, whatever their answer: the loading overlay, the routing of faults and their own life.
/// A command calls its delegate in its constructor and is started with `send`.
class CommandBase : public Owner, public std::enable_shared_from_this<CommandBase> {
public:
    /// For delegates: the responder through which this command hears its answer.
    Ref<IResponder> responder();
    /// For delegates: the call's name on the wire, such as "heroClient.listUserHeros".
    void calling(std::string name) { _callName = std::move(name); }
    const std::string& callName() const { return _callName; }

    /// What of the player the call may change on the server. When its outcome is not known (no answer came, it came
    /// cut, or it could not be read), the client asks the server again for all of it; the call is never resent.
    virtual Holdings touches() const { return {}; }

protected:
    /// Shows the loading overlay. It is hidden again before the command hears how its call ended.
    void showLoading();

    /// True when `fault` is to run in place of the default handler.
    virtual bool omitDefaultFault() const { return false; }
    virtual void fault(const FaultInfo& /*info*/) {}
    /// The answer is empty. Unless overridden, that is a fault without a message.
    virtual void emptyResult();
    /// The answer is of a shape that cannot be read, so the call may have been carried out or not. Unless overridden,
    /// it ends as an empty answer does. The server is asked again for what the call touches either way.
    virtual void unreadableResult() { emptyResult(); }

    /// For a `fault` that tells the player as usual and then does more.
    static void defaultFault(const FaultInfo& info);

    /// For a `result` that finds the answer in a shape it cannot read: the call may have been carried out or not.
    /// Asks again for what it touches, and ends in `unreadableResult`.
    void unreadable();
    /// For a `result` whose answer replaces a part of these holdings whole (0: all of it; else, say, one type of
    /// pieces): true when it may be booked. An answer to a call sent before another whose answer has been booked
    /// already may be older than that one: it is not booked, and the holdings are asked for again.
    bool replacing(Holdings holdings, int part = 0);

private:
    class PendingCall;
    template <class Cmd>
    friend class SentCommand;
    template <class Cmd, class... Args>
    friend void send(Args&&... args);
    template <class Cmd, class... Args>
    friend void sendSettled(Callback<bool> settled, Args&&... args);
    template <class Cmd, class... Args>
    friend void sendFetch(Callback<bool> settled, Args&&... args);

    /// Hands a typed answer to `result`; false when the data is none.
    virtual bool deliver(const amf::Value& data) = 0;
    /// Keeps every command abstract, so that none can be made where its call would not own it.
    virtual void startedBySend() = 0;

    void handOverToCall();
    void hideLoading();
    /// Tells whoever watches this call how it ended, once.
    void settle(bool came);
    /// Ends a call that brought no result that could be used.
    void endWithout(void (CommandBase::*ending)());
    void watch(Callback<bool> settled);
    /// True when some of what the call touches was in doubt when it was sent or is now, or was replaced whole while
    /// the call was out: the copy that its answer is booked on may be older than the server's, or may hold the call's
    /// deed already.
    bool copyInDoubt() const;

    std::weak_ptr<PendingCall> _call;
    std::string _callName;
    bool _showsLoading = false;
    bool _fetchOfResync = false;
    bool _copyInDoubt = false;
    Resync::Stamp _sentAt = 0;
    std::optional<bool> _outcome;
    Callback<bool> _settled;
};

/// One remote call whose answer is an `Answer`; `AnswerReader` lists the types.
template <class Answer>
class Command : public CommandBase {
protected:
    /// Runs even when the view that started the call is gone.
    virtual void result(Answer answer) = 0;

private:
    bool deliver(const amf::Value& data) final {
        auto answer = AnswerReader<Answer>::read(data);
        if (answer) result(std::move(*answer));
        return answer.has_value();
    }
};

/// A call whose answer only says that it is done.
template <>
class Command<void> : public CommandBase {
protected:
    virtual void result() = 0;

private:
    bool deliver(const amf::Value& /*data*/) final {
        result();
        return true;
    }
};

template <class Cmd>
class SentCommand final : public Cmd {
public:
    using Cmd::Cmd;

private:
    void startedBySend() override {}
};

/// Starts a command. Its pending call owns it until the answer has been handled.
template <class Cmd, class... Args>
void send(Args&&... args) {
    const Ref<CommandBase> command = std::make_shared<SentCommand<Cmd>>(std::forward<Args>(args)...);
    command->handOverToCall();
}

/// Starts a command and tells `settled`, after its own handlers, whether its answer came and was taken.
template <class Cmd, class... Args>
void sendSettled(Callback<bool> settled, Args&&... args) {
    const Ref<CommandBase> command = std::make_shared<SentCommand<Cmd>>(std::forward<Args>(args)...);
    command->watch(std::move(settled));
    command->handOverToCall();
}

/// Starts one of `Resync`'s own fetches, which asks for a holding because it may be in doubt, and so is not in doubt
/// itself; `settled` hears whether its answer came and was taken.
template <class Cmd, class... Args>
void sendFetch(Callback<bool> settled, Args&&... args) {
    const Ref<CommandBase> command = std::make_shared<SentCommand<Cmd>>(std::forward<Args>(args)...);
    command->_fetchOfResync = true;
    command->watch(std::move(settled));
    command->handOverToCall();
}

} // namespace kordane
