/*
 * Runs the quick account's roads and swaps screens in one scaled holder. The login panel reports
 * quick enter, or a typed quick account that is unbound, and has by then locked itself;
 * `quickEnter` looks at what the device holds and chooses to register, log in, offer binding or
 * explain a missing password. A road ends in `LOGGED_IN` or back at the login panel through a call
 * that unlocks it. The panel lives as long as the flow, while prompts are built anew each time.
 */
#include "module/register/views/LoginFlow.h"

#include <algorithm>
#include <cmath>

#include "foundation/utils/GUtil.h"
#include "foundation/utils/GameStatisticsUtil.h"
#include "module/register/controller/AccountCommands.h"
#include "module/register/views/BindPanel.h"
#include "module/register/views/InfoBindPanel.h"
#include "module/register/views/LoginBg.h"
#include "module/register/views/LoginPanel.h"
#include "module/register/views/LoginPrompt.h"
#include "platform/display/Stage.h"

namespace kordane {
namespace {

constexpr double LOGIN_LIFT = 5;
/// The login follows the screen's width only while this much of its height stays in view, buttons and all.
constexpr double LOGIN_MIN_VISIBLE_HEIGHT = 800;

} // namespace

template <class Screen>
Screen& LoginFlow::show(Ref<Screen> screen) {
    // A screen that is already up is left as it is. The login panel outlives its removal through
    // `_loginPanel`; the other screens are held by `_screens` and are made again when next needed.
    if (!screen->parent()) {
        _screens->removeChildren();
        _screens->addChild(screen);
    }
    return *screen;
}

LoginFlow::LoginFlow() : _loginPanel(make<LoginPanel>()) {
    const Size screen = Stage::native().size();
    const Size design = LoginSheet::DESIGN;
    add<LoginBg>(screen);

    // On a screen of 1000 x 1000 the scale is min(1.5625, 1.25) = 1.25. The design then measures
    // 800 x 1200 and stands at x 100 and y -100 - 6.25, so its top and bottom edges run off the
    // screen.
    const double scale = std::min(screen.width / design.width, screen.height / LOGIN_MIN_VISIBLE_HEIGHT);
    _screens = addAt({std::floor((screen.width - design.width * scale) / 2),
                      std::floor((screen.height - design.height * scale) / 2) - LOGIN_LIFT * scale});
    _screens->setScale(scale);
    show(_loginPanel);

    listen(*_loginPanel, LoginPanel::QUICK_ENTER, [this] { quickEnter(); });
    listen(*_loginPanel, LoginPanel::SHOW_BIND_ID, [this](const Account& quick) { showBindPrompt(quick); });
    listen(*_loginPanel, LoginPanel::LOGIN_SUCCESS, [this] { dispatch(LOGGED_IN); });
}

void LoginFlow::quickEnter() {
    using State = savedAccounts::Saved::State;
    const savedAccounts::Saved quick = savedAccounts::quick();
    // A new quick account would take the place of the one whose password is missing, and its progress with it.
    if (quick.state == State::Unavailable) {
        backToLoginFrame("暂时无法读取已保存的账号，请解锁密钥环后重试");
    } else if (quick.state == State::Lost && savedAccounts::hasBinded()) {
        showLostPrompt(quick.account.email);
    } else if (quick.state == State::Lost) {
        showUnreachablePrompt(quick.account.email);
    } else if (quick.state == State::None) {
        quickRegister();
    } else if (savedAccounts::hasBinded()) {
        // What is left is `Found`, the one state in which the account carries its password.
        quickLogin(quick.account);
    } else {
        showBindPrompt(quick.account);
    }
}

void LoginFlow::quickRegister() {
    // A new account is logged in at once, without the offer to bind; that comes with the next
    // quick enter that finds it unbound.
    send<QuickRegistMUserCmd>(owned([this](const Account& account) { quickLogin(account); }),
                              owned([this](const AccountOutcome& failure) { backToLoginFrame(failure.message); }));
}

void LoginFlow::showLostPrompt(const std::string& email) {
    LoginPrompt& prompt = show(make<LoginPrompt>(GUtil::text("quickLostTitle"), GUtil::text("quickLostHead"),
                                                 GUtil::text("quickLostBody", email)));
    listen(*prompt.addButton("afreshBtn", LoginSheet::Place::Left, "blue", GUtil::text("quickAfresh")),
           LoginButton::PRESSED, [this] { startAfresh(); });
    listen(*prompt.addButton("passwordBtn", LoginSheet::Place::Right, "green", GUtil::text("quickPassword")),
           LoginButton::PRESSED, [this, email] { show(_loginPanel).askPassword(email); });
}

void LoginFlow::showUnreachablePrompt(const std::string& email) {
    LoginPrompt& prompt = show(make<LoginPrompt>(GUtil::text("quickLostTitle"), GUtil::text("quickUnreachableHead"),
                                                 GUtil::text("quickUnreachableBody", email)));
    // `resume` is needed because the press on quick enter left the panel locked.
    listen(*prompt.addButton("backBtn", LoginSheet::Place::Left, "blue", GUtil::text("gologinBtn")),
           LoginButton::PRESSED, [this] { show(_loginPanel).resume(); });
    listen(*prompt.addButton("afreshBtn", LoginSheet::Place::Right, "green", GUtil::text("quickAfresh")),
           LoginButton::PRESSED, [this, email] { confirmAfresh(email); });
}

void LoginFlow::confirmAfresh(const std::string& email) {
    LoginPrompt& prompt = show(make<LoginPrompt>(GUtil::text("quickLostTitle"), GUtil::text("quickAfreshHead"),
                                                 GUtil::text("quickAfreshBody", email)));
    // Going back builds the earlier prompt again from the e-mail, as `show` has let go of it.
    listen(*prompt.addButton("cancelBtn", LoginSheet::Place::Left, "blue", GUtil::text("cancle")), LoginButton::PRESSED,
           [this, email] { showUnreachablePrompt(email); });
    listen(*prompt.addButton("confirmAfreshBtn", LoginSheet::Place::Right, "green", GUtil::text("quickAfresh")),
           LoginButton::PRESSED, [this] { startAfresh(); });
}

void LoginFlow::startAfresh() {
    // The panel is still locked from the press that led here, so no second registration or login
    // can start while this one is on its way.
    show(_loginPanel);
    quickRegister();
}

void LoginFlow::quickLogin(const Account& account) {
    send<LoginResponder>(account, owned([this](const AccountOutcome& outcome) { onQuickLogin(outcome); }));
}

void LoginFlow::onQuickLogin(const AccountOutcome& outcome) {
    if (outcome.ok) {
        GameStatisticsUtil::ins().sendInitStatistics("znqloginsuccess");
        return dispatch(LOGGED_IN);
    }
    GameStatisticsUtil::ins().sendInitStatistics("znqloginfail", outcome.message);
    backToLoginFrame(outcome.message);
    // The quick account is the player's only key to their progress: a moment without network must not cost it.
    if (outcome.refused) {
        savedAccounts::forget();
        // Must come after `backToLoginFrame`: that ends the call and switches the waiting quick
        // enter button on again, which would undo the withdrawal.
        _loginPanel->withdrawQuickEnter();
    }
}

void LoginFlow::showBindPrompt(const Account& quick) {
    const InfoBindPanel& prompt = show(make<InfoBindPanel>());
    listen(*prompt.goBindBtn, LoginButton::PRESSED, [this, quick] { showBindPanel(quick); });
    listen(*prompt.ignoreBtn, LoginButton::PRESSED, [this, quick] {
        show(_loginPanel);
        quickLogin(quick);
    });
}

void LoginFlow::showBindPanel(const Account& quick) {
    BindPanel& panel = show(make<BindPanel>());
    listen(*panel.backBtn, LoginButton::PRESSED, [this, quick] { showBindPrompt(quick); });
    listen(*panel.bindBtn, LoginButton::PRESSED, [this, &panel, quick] { bind(panel, quick); });
}

void LoginFlow::bind(BindPanel& panel, const Account& quick) {
    const Account chosen = panel.account().trimmed();
    // An empty text clears an earlier complaint.
    panel.showError(chosen.complete() ? "" : AccountForm::EMPTY_FIELDS);
    if (!chosen.complete()) return;

    // The back button is blocked too, since `press` looks at everything that holds it, so the
    // panel stays up until the answer arrives and `panel` can be used in it.
    panel.setWaiting(true);
    const auto answered = [this, &panel, chosen](const AccountOutcome& outcome) {
        if (outcome.ok) {
            // Should the login fail for want of a network, the login frame holds the new
            // credentials; a refusal empties it again. The bind panel stays locked until the login
            // is answered.
            _loginPanel->setAccount(chosen);
            return quickLogin(chosen);
        }
        panel.showError(outcome.message);
        panel.setWaiting(false);
    };
    send<BindQuickRegistMUserCmd>(quick, chosen, panel.owned(answered));
}

void LoginFlow::backToLoginFrame(const std::string& text) {
    show(_loginPanel).showFailure(text);
}

} // namespace kordane
