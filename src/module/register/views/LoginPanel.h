#pragma once

#include <string>

#include "module/register/views/AccountForm.h"

namespace kordane {

/// The login frame and the register frame, one at a time. It logs in and registers by itself and leaves the quick
/// account to its holder. While a call is under way it takes no input, so that two logins never race.
class LoginPanel : public Box {
public:
    static constexpr EventType<> LOGIN_SUCCESS{"loginSuccess"};
    static constexpr EventType<> QUICK_ENTER{"quickEnter"};
    /// The player has typed in the quick account, which is not bound yet.
    static constexpr EventType<const Account&> SHOW_BIND_ID{"showBindId"};

    LoginPanel();

    void showLoginFrame();
    void showRegFrame();
    /// Fills the login frame.
    void setAccount(const Account& account) { _loginFrame->setAccount(account); }

    /// Takes input again, on the login frame, as it was.
    void resume();
    /// Takes input again, on the login frame, which says what went wrong.
    void showFailure(const std::string& text);
    /// Takes input again, on the login frame, filled with the e-mail and waiting for its password.
    void askPassword(const std::string& email);
    /// Empties the fields and turns quick enter off for the rest of the run.
    void withdrawQuickEnter();

private:
    void beginCall(LoginButton& cause);
    void endCall();
    void onLogin();
    void logIn(const Account& account);
    void onRegister();
    void complain(AccountForm& frame, const std::string& text);

    /// What shakes, so that the panel itself stays where it was put.
    Ref<Node> _frames = add();
    Ref<AccountForm> _loginFrame = _frames->add<AccountForm>("账号登录");
    Ref<AccountForm> _regFrame = _frames->add<AccountForm>("注册账号", AccountForm::Fields::WithName);
    Ref<LoginButton> _loginBtn = _loginFrame->addSubmitButton("loginBtn", "登录");
    Ref<LoginButton> _regBtn = _regFrame->addSubmitButton("regBtn", "注册");
    Ref<LoginButton> _quickEnterBtn =
        _loginFrame->addButton("quickEnterBtn", LoginSheet::Place::Below, "red", "快速进入");
    LoginButton* _waitingBtn = nullptr;
};

} // namespace kordane
