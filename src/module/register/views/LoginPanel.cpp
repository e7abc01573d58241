/*
 * Takes typed accounts through login and registration. A press on either button clears the old
 * error, checks that both texts are filled in, locks the panel with `beginCall` and sends the
 * request; the lock holds until `endCall`, which a failure or the flow that holds the panel brings
 * about. A registration that succeeds runs on into `logIn` under the same lock. Quick enter and an
 * unbound quick account are only announced, with the panel already locked.
 */
#include "module/register/views/LoginPanel.h"

#include <utility>

#include "foundation/utils/GameStatisticsUtil.h"
#include "module/register/controller/AccountCommands.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

constexpr double SHAKE_DEPTH = 15;
constexpr int SHAKE_LEGS = 7;

} // namespace

LoginPanel::LoginPanel() : Box(LoginSheet::DESIGN.width, LoginSheet::DESIGN.height) {
    const auto goRegBtn = _loginFrame->addButton("goRegBtn", LoginSheet::Place::Left, "blue", "去注册");
    const auto goLoginBtn = _regFrame->addButton("goLoginBtn", LoginSheet::Place::Left, "blue", "去登录");
    setAccount(savedAccounts::last());
    showLoginFrame();

    listen(*_loginBtn, LoginButton::PRESSED, [this] { onLogin(); });
    listen(*_regBtn, LoginButton::PRESSED, [this] { onRegister(); });
    listen(*goLoginBtn, LoginButton::PRESSED, [this] { showLoginFrame(); });
    listen(*goRegBtn, LoginButton::PRESSED, [this] {
        GameStatisticsUtil::ins().sendInitStatistics("zngoreg");
        showRegFrame();
    });
    listen(*_quickEnterBtn, LoginButton::PRESSED, [this] {
        _loginFrame->showError("");
        beginCall(*_quickEnterBtn);
        dispatch(QUICK_ENTER);
    });
}

// The frame that is not shown leaves the stage, and so gives up the keyboard.
void LoginPanel::showLoginFrame() {
    // `_loginFrame` and `_regFrame` keep both frames, with what was typed in them, while they are
    // off the stage.
    _regFrame->removeFromParent();
    if (!_loginFrame->parent()) _frames->addChild(_loginFrame);
}

void LoginPanel::showRegFrame() {
    _loginFrame->removeFromParent();
    if (!_regFrame->parent()) _frames->addChild(_regFrame);
}

void LoginPanel::resume() {
    endCall();
    showLoginFrame();
}

void LoginPanel::showFailure(const std::string& text) {
    endCall();
    showLoginFrame();
    complain(*_loginFrame, text);
}

void LoginPanel::askPassword(const std::string& email) {
    endCall();
    showLoginFrame();
    setAccount({email, ""});
    _loginFrame->showError("请输入该账号的密码");
}

void LoginPanel::withdrawQuickEnter() {
    setAccount({});
    _quickEnterBtn->setActive(false);
}

void LoginPanel::beginCall(LoginButton& cause) {
    // This stops Enter as well, because `LoginButton::press` looks at the `touchable` of
    // everything that holds the button.
    touchable = false;
    _waitingBtn = &cause;
    cause.setActive(false);
}

void LoginPanel::endCall() {
    touchable = true;
    // The pointer is cleared as it is used, so a second call changes nothing and cannot revive a
    // quick enter button that was withdrawn since.
    if (_waitingBtn) std::exchange(_waitingBtn, nullptr)->setActive(true);
}

void LoginPanel::onLogin() {
    GameStatisticsUtil::ins().sendInitStatistics("znlogin");
    _loginFrame->showError("");
    const Account typed = _loginFrame->account();
    // Trimming serves only the test: fields of blanks count as empty, but the texts are sent as
    // typed.
    if (!typed.trimmed().complete()) return complain(*_loginFrame, AccountForm::EMPTY_FIELDS);

    beginCall(*_loginBtn);
    // `typed` ends with this method, so a listener that needs it later has to copy it.
    if (!savedAccounts::hasBinded() && savedAccounts::isQuick(typed)) return dispatch(SHOW_BIND_ID, typed);
    logIn(typed);
}

void LoginPanel::logIn(const Account& account) {
    // Called before the answer is known, so a login that fails has been passed on as well.
    savedAccounts::rememberLogin(account);
    const auto answered = [this, account](const AccountOutcome& outcome) {
        if (outcome.ok) {
            savedAccounts::confirmLogin(account);
            GameStatisticsUtil::ins().sendInitStatistics("znloginsuccess");
            return dispatch(LOGIN_SUCCESS);
        }
        GameStatisticsUtil::ins().sendInitStatistics("znloginfail", outcome.message);
        showFailure(outcome.message);
    };
    send<LoginResponder>(account, owned(answered));
}

void LoginPanel::onRegister() {
    GameStatisticsUtil::ins().sendInitStatistics("znreg");
    _regFrame->showError("");
    const Account typed = _regFrame->account();
    if (!typed.trimmed().complete()) return complain(*_regFrame, "请输入用户名和密码,已经有账户轻触'去登录'");

    beginCall(*_regBtn);
    const auto answered = [this, typed](const AccountOutcome& outcome) {
        if (outcome.ok) {
            // Should the login fail, the player tries again from the login frame.
            setAccount(typed);
            logIn(typed);
            return GameStatisticsUtil::ins().sendInitStatistics("znregsuccess");
        }
        // Not `showFailure`, which would turn to the login frame: the player corrects the entry on
        // this one.
        endCall();
        complain(*_regFrame, outcome.message);
        GameStatisticsUtil::ins().sendInitStatistics("znregFail" + outcome.message);
    };
    send<RegResponder>(typed, owned(answered));
}

void LoginPanel::complain(AccountForm& frame, const std::string& text) {
    frame.showError(text);
    killTweens(*_frames);
    // A shake cut short leaves the frames at some depth, and the next would start from there.
    _frames->y = 0;
    tween(*_frames, 0.1s).to(Prop::Y, SHAKE_DEPTH).repeat(SHAKE_LEGS - 1).yoyo();
}

} // namespace kordane
