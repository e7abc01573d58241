#pragma once

#include <memory>
#include <utility>

#include "foundation/service/AnswerReader.h"
#include "foundation/service/IResponder.h"
#include "platform/core/Callback.h"
#include "platform/core/Owner.h"

namespace kordane {

/// What all commands share, whatever their answer: the loading overlay, the routing of faults and their own life.
/// A command calls its delegate in its constructor and is started with `send`.
class CommandBase : public Owner, public std::enable_shared_from_this<CommandBase> {
public:
    /// For delegates: the responder through which this command hears its answer.
    Ref<IResponder> responder();

protected:
    /// Shows the loading overlay. It is hidden again before the command hears how its call ended.
    void showLoading();

    /// True when `fault` is to run in place of the default handler.
    virtual bool omitDefaultFault() const { return false; }
    virtual void fault(const FaultInfo& /*info*/) {}
    /// The answer is empty or of the wrong type. Unless overridden, that is a fault without a message.
    virtual void emptyResult();

    /// For a `fault` that tells the player as usual and then does more.
    static void defaultFault(const FaultInfo& info);

private:
    class PendingCall;
    template <class Cmd>
    friend class SentCommand;
    template <class Cmd, class... Args>
    friend void send(Args&&... args);

    /// Hands a typed answer to `result`; false when the data is none.
    virtual bool deliver(const amf::Value& data) = 0;
    /// Keeps every command abstract, so that none can be made where its call would not own it.
    virtual void startedBySend() = 0;

    void handOverToCall();
    void hideLoading();

    std::weak_ptr<PendingCall> _call;
    bool _showsLoading = false;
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

} // namespace kordane
