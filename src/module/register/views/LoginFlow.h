#pragma once

#include "module/register/model/Account.h"
#include "platform/display/Node.h"

namespace kordane {

class BindPanel;
class LoginPanel;
struct AccountOutcome;

/// Everything between the launch and a login, as one node for the native stage, whose size it takes: the title
/// picture, the login panel, and the roads of the quick account (registration, login, binding).
class LoginFlow : public Node {
public:
    /// Sent once. The identity object now names the user, and the flow can be removed.
    static constexpr EventType<> LOGGED_IN{"loggedIn"};

    LoginFlow();

private:
    void quickEnter();
    void quickRegister();
    /// The bound quick account's password will never be read again: the player may type the one they chose, or start
    /// afresh.
    void showLostPrompt(const std::string& email);
    /// A quick account that was never bound had a password that the server made and never showed, so once the device
    /// cannot read it, nobody can log in with it from here.
    void showUnreachablePrompt(const std::string& email);
    /// Asks once more before a new quick account takes the place of one whose progress cannot be reached.
    void confirmAfresh(const std::string& email);
    void startAfresh();
    void quickLogin(const Account& account);
    void onQuickLogin(const AccountOutcome& outcome);
    void showBindPrompt(const Account& quick);
    void showBindPanel(const Account& quick);
    void bind(BindPanel& panel, const Account& quick);
    void backToLoginFrame(const std::string& text);
    template <class Screen>
    Screen& show(Ref<Screen> screen);

    /// Holds the one screen that is shown, in design units.
    Ref<Node> _screens;
    Ref<LoginPanel> _loginPanel;
};

} // namespace kordane
