#pragma once

#include <string>
#include <utility>

#include "foundation/service/ServerParams.h"
#include "module/register/model/SavedAccounts.h"
#include "module/register/service/CommonDelegate.h"

namespace kordane {

/// How a call about an account ended.
struct AccountOutcome {
    bool ok = false;
    std::string message{};
    bool refused = false; ///< the server itself said no, as opposed to a call that failed or made no sense
};

/// The base of the calls about an account. No tip can be shown before the login, so they hand their faults back.
template <class Answer>
class AccountCommand : public Command<Answer> {
protected:
    using Done = Callback<const AccountOutcome&>;

    explicit AccountCommand(Done done) : _done(std::move(done)) {}

    void succeed() const { _done({.ok = true}); }

    bool omitDefaultFault() const override { return true; }
    void fault(const FaultInfo& info) override { _done({.message = faultText(info), .refused = !info.callFailed}); }
    void emptyResult() override { _done({.message = faultText({})}); }

private:
    Done _done;
};

/// Logs in; every later call then names the user.
class LoginResponder : public AccountCommand<std::string> {
public:
    LoginResponder(const Account& account, Done done) : AccountCommand(std::move(done)) {
        CommonDelegate(*this).loginUser(account);
    }

private:
    void result(std::string userId) override {
        ServerParams::ins().setUserId(userId);
        succeed();
    }
};

/// Registers an account of the player's choice.
class RegResponder : public AccountCommand<void> {
public:
    RegResponder(const Account& account, Done done) : AccountCommand(std::move(done)) {
        CommonDelegate(*this).registUser(account);
    }

private:
    void result() override { succeed(); }
};

/// Has the server make up an account, and remembers it as the quick one.
class QuickRegistMUserCmd : public AccountCommand<amf::Value> {
public:
    QuickRegistMUserCmd(Callback<const Account&> registered, Done failed)
        : AccountCommand(std::move(failed)), _registered(std::move(registered)) {
        CommonDelegate(*this).quickRegistMUser();
    }

private:
    void result(amf::Value answer) override {
        const Account account{answer["email"].toText(), answer["unEnPassword"].toText()};
        if (!account.complete()) return unreadable();
        savedAccounts::rememberQuickRegistration(account);
        _registered(account);
    }

    Callback<const Account&> _registered;
};

/// Gives the quick account the e-mail and password of the player's choice, and remembers them.
class BindQuickRegistMUserCmd : public AccountCommand<void> {
public:
    BindQuickRegistMUserCmd(const Account& quick, Account chosen, Done done)
        : AccountCommand(std::move(done)), _chosen(std::move(chosen)) {
        CommonDelegate(*this).bindQuickRegistMUser(quick, _chosen);
    }

private:
    void result() override {
        savedAccounts::rememberBind(_chosen);
        succeed();
    }

    Account _chosen;
};

} // namespace kordane
