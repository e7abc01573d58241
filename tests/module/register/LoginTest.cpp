/*
 * Drives the client's login screens by taps and keys and checks which calls reach a scripted login
 * service, what the player sees and what the device keeps. A LoginRun starts with answers under
 * which everything succeeds; a test then replaces single answers by failures, refusals or held
 * calls. Runs built on the same World share its data directory, so an account stored by one run is
 * found by the next, while the list of calls starts empty with each run. Several tests damage or
 * hide the stored files between two runs to see what the next one makes of them.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "foundation/service/ServerParams.h"
#include "module/register/model/SavedAccounts.h"
#include "module/register/views/InitScreen.h"
#include "platform/controls/TextInput.h"
#include "platform/device/Device.h"
#include "platform/storage/CredentialStorage.h"
#include "platform/storage/LocalRecord.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

using Texts = std::vector<std::string>;

// The scripted server hands out QUICK when a quick account is made; OWN is what a test types in
// the player's place. Keeping them apart shows in sent() which of the two the client used.
const Account QUICK{"q1@quick", "made-up"};
const Account OWN{"me@example.com", "swordfish"};

/// One run of the client against a scripted login service.
class LoginRun : public Driver {
public:
    // With these answers each road ends in a login. A test overrides one by scripting the same
    // operation again through peer(), which has to happen before the tap that causes the call.
    explicit LoginRun(World& world, Size screenSize = Display::DEFAULT_SCREEN) : Driver(world, screenSize) {
        peer().answer("quickRegistMUser", amf::Value::map({{"email", QUICK.email}, {"unEnPassword", QUICK.password}}));
        peer().answer("loginUser", "77");
        peer().answer("registUser", nullptr);
        peer().answer("bindQuickRegistMUser", nullptr);
    }

    // ASSERT_TRUE returns from this helper alone: if the control is missing, nothing is tapped,
    // the failure is recorded and the calling test goes on with its next line.
    void use(const std::string& name) {
        const auto control = named(name);
        ASSERT_TRUE(control) << name << " is not shown";
        tap(*control);
        step(3);
    }

    // Typing goes to the field that was tapped last, so each text needs its own tap first. Nothing
    // is submitted here; the caller presses the button.
    void fill(const Account& account) {
        use("emailT");
        type(account.email);
        use("passT");
        type(account.password);
    }

    /// The calls so far, each as "operation|argument|argument".
    Texts sent() {
        Texts lines;
        for (const auto& call : peer().calls()) {
            // Left out so that a test can compare the whole list with the login operations it
            // expects, even after a login that went through.
            if (call.operation == "listServers") continue;
            lines.push_back(call.operation);
            // A login with two arguments becomes "loginUser|q1@quick|made-up"; a call without
            // arguments stays the bare name, as "quickRegistMUser" does.
            for (const amf::Value& argument : call.args) lines.back() += "|" + argument.toText();
        }
        return lines;
    }

    /// Their events, after the one of the launch.
    Texts pings() {
        Texts events;
        for (const std::string& url : peer().gets()) {
            // The 7 is the length of "&event=", so the text starts right behind it. If no '&'
            // follows, find gives npos, and substr cuts the huge length down to the end of the
            // URL.
            const size_t first = url.find("&event=") + 7;
            // The first URL is told by its address in the list, not by its text, so a later ping
            // with the same text would still be counted.
            if (&url != &peer().gets().front()) events.push_back(url.substr(first, url.find('&', first) - first));
        }
        return events;
    }

    // Exactly one InitScreen means that the login opened the next screen and did not open it
    // twice; the missing "emailT" means that the form is gone.
    bool loggedIn() const { return all<InitScreen>().size() == 1 && !named("emailT"); }
};

// The test framework builds a new fixture for each test, so the World and its stored accounts
// carry over between the runs of one test but not between tests.
class Login : public testing::Test {
protected:
    // The unnamed run is destroyed at the end of the statement, so its client is gone before the
    // test starts another. It leaves a stored quick account that is not bound.
    void playOnceWithAQuickAccount() { LoginRun(world).use("quickEnterBtn"); }

    World world;
};

TEST_F(Login, AQuickAccountIsMadeThenOfferedForBindingThenEntersAtOnce) {
    {
        LoginRun run(world);
        run.press({320, 750});
        run.step(3);
        // The login follows by itself and carries the address and password from the answer to the
        // first call.
        EXPECT_EQ(run.sent(), (Texts{"quickRegistMUser", "loginUser|q1@quick|made-up"}));
        EXPECT_EQ(ServerParams::ins().idObj["vl_userid"].toText(), "77");
        EXPECT_EQ(run.pings(), Texts{"znqloginsuccess"});
        EXPECT_TRUE(run.loggedIn());
    }
    {
        LoginRun run(world);
        run.use("quickEnterBtn");
        // Going back and forth once shows that the binding form can be left and opened again
        // before it is used.
        run.use("goBindBtn");
        run.use("backBtn");
        run.use("goBindBtn");
        run.use("bindBtn");
        EXPECT_TRUE(run.sees("用户名或密码为空"));

        run.fill({" me@example.com ", "swordfish "});
        run.peer().fault("bindQuickRegistMUser", "Taken:邮箱已被使用");
        run.use("bindBtn");
        EXPECT_TRUE(run.sees("邮箱已被使用"));
        // A refused binding must leave the stored quick account as it was, or the player would
        // lose the way back into it.
        EXPECT_EQ(savedAccounts::quick().account, QUICK);

        run.peer().answer("bindQuickRegistMUser", nullptr);
        run.use("bindBtn");
        EXPECT_EQ(run.sent().at(1), "bindQuickRegistMUser|q1@quick|made-up|me@example.com|swordfish");
        EXPECT_TRUE(run.loggedIn());
    }
    // Once bound, the account enters with one press and no offer in between. The second button
    // works without typing, so the form already holds the bound account.
    for (const char* button : {"quickEnterBtn", "loginBtn"}) {
        LoginRun run(world);
        run.use(button);
        EXPECT_EQ(run.sent(), Texts{"loginUser|me@example.com|swordfish"}) << button;
    }
}

// A failed request and an empty answer leave open whether the account is good, so it is kept. A
// fault is the server's own refusal, and after it the account and its password are dropped.
TEST_F(Login, OnlyARefusalCostsTheQuickAccount) {
    playOnceWithAQuickAccount();
    LoginRun run(world);
    // While the quick account is unbound, both buttons lead to the offer of binding first;
    // "ignoreBtn" declines it, and then the login is sent.
    const auto enterBy = [&run](const std::string& button) {
        run.use(button);
        run.use("ignoreBtn");
    };

    run.peer().fail("loginUser");
    for (const char* button : {"quickEnterBtn", "loginBtn", "loginBtn"}) enterBy(button);
    EXPECT_TRUE(run.sees("网络不给力+.+"));
    run.peer().answer("loginUser", nullptr);
    enterBy("quickEnterBtn");
    EXPECT_EQ(savedAccounts::quick().account, QUICK);

    run.peer().fault("loginUser", "Refused:账号不存在");
    enterBy("quickEnterBtn");
    EXPECT_TRUE(run.sees("账号不存在"));
    EXPECT_EQ(savedAccounts::quick().account, Account{});
    EXPECT_EQ(CredentialStorage::ins().read("password").state, Secret::State::Absent);
    run.use("quickEnterBtn");
    // Three failed logins, one with an empty answer and one refused make five. The press just
    // before this line adds no call.
    EXPECT_EQ(run.sent(), Texts(5, "loginUser|q1@quick|made-up"));

    run.peer().answer("loginUser", "78");
    run.fill(OWN);
    run.use("loginBtn");
    EXPECT_TRUE(run.loggedIn());
}

TEST_F(Login, AFailureOnTheQuickRoadLeadsBackToAWorkingFrame) {
    {
        LoginRun run(world);
        run.peer().fail("quickRegistMUser");
        run.use("quickEnterBtn");
        EXPECT_TRUE(run.sees("网络不给力+.+"));
        // This answer has an address but no password. It must count as an error and store nothing,
        // because half an account could never log in.
        run.peer().answer("quickRegistMUser", amf::Value::map({{"email", "no password"}}));
        run.use("quickEnterBtn");
        EXPECT_TRUE(run.sees("service error"));
        EXPECT_EQ(savedAccounts::quick().account, Account{});
    }
    playOnceWithAQuickAccount();

    LoginRun run(world);
    // Binding still succeeds here and the login that follows it fails, so the account is already
    // bound when the form comes back. The login button then sends the bound texts without their
    // being typed again.
    run.peer().fail("loginUser");
    run.use("quickEnterBtn");
    run.use("goBindBtn");
    run.fill(OWN);
    run.use("bindBtn");
    EXPECT_TRUE(run.sees("网络不给力+.+"));
    run.peer().answer("loginUser", "77");
    run.use("loginBtn");
    EXPECT_EQ(run.sent().back(), "loginUser|me@example.com|swordfish");
    EXPECT_TRUE(run.loggedIn());
}

TEST_F(Login, AQuickAccountThatCannotBeReadIsNotReplaced) {
    playOnceWithAQuickAccount();
    // The key is moved while no client runs, so the next run starts with a sealed password that it
    // cannot open for now.
    std::filesystem::rename(world.dataDir.file("credentials.key"), world.dataDir.file("away"));
    LoginRun run(world);
    run.use("quickEnterBtn");
    EXPECT_TRUE(run.sees("暂时无法读取"));
    // An unreadable password must not be taken for a missing account: making a new one here would
    // replace the old one, which works again as soon as the key is back.
    EXPECT_EQ(run.sent(), Texts{});

    std::filesystem::rename(world.dataDir.file("away"), world.dataDir.file("credentials.key"));
    run.use("quickEnterBtn");
    run.use("ignoreBtn");
    EXPECT_EQ(run.sent(), Texts{"loginUser|q1@quick|made-up"});
}

/// The ways in which the device loses the passwords that it keeps: a damaged file, or another machine's key.
const std::vector<std::pair<const char*, std::string>> PASSWORD_LOSSES{
    {"credentials.json", R"({"qpass": {"sealed": )"},
    {"credentials.key", std::string(32, 'x')},
};

/// Makes a quick account on the device, never bound, and then loses its password as the first of the losses does.
void loseQuickPassword(World& here, const std::pair<const char*, std::string>& loss = PASSWORD_LOSSES.front()) {
    // This run has to end before the write below, so that the damage is what the next run finds
    // when it starts.
    LoginRun(here).use("quickEnterBtn");
    here.dataDir.write(loss.first, loss.second);
}

TEST_F(Login, AQuickAccountNeverBoundWhosePasswordIsLostIsSaidToBeOutOfReach) {
    for (const auto& loss : PASSWORD_LOSSES) {
        // Each loss gets a World of its own, since the damage done by the first would otherwise
        // spoil the second.
        World here;
        loseQuickPassword(here, loss);
        LoginRun run(here);
        // The second press shows that leaving the notice by its back button changes nothing and
        // that the notice comes again.
        for (int press = 0; press < 2; ++press) {
            // Its password was made by the server and never shown, so nobody can type it.
            run.use("quickEnterBtn");
            EXPECT_TRUE(run.sees("无法在此找回快速账号的进度") && run.sees("账号：q1@quick")) << loss.first;
            EXPECT_FALSE(run.named("passwordBtn") || run.sees("输入密码")) << loss.first;
            run.use("backBtn");
        }
        run.takeProblems();
        EXPECT_EQ(run.sent(), Texts{}) << loss.first;
        // The address is kept in the local record, apart from the sealed password, and so outlives
        // both kinds of loss. The notice can still name the account.
        EXPECT_EQ(LocalRecord::ins().getText("qemail"), QUICK.email) << loss.first;
    }
}

TEST_F(Login, StartingAfreshFromAQuickAccountOutOfReachIsAskedOnceMore) {
    loseQuickPassword(world);
    LoginRun run(world);
    run.takeProblems();
    run.use("quickEnterBtn");
    run.use("afreshBtn");
    EXPECT_TRUE(run.sees("确定要重新开始吗？") && run.sees("q1@quick"));
    run.use("cancelBtn");
    EXPECT_TRUE(run.sees("无法在此找回快速账号的进度"));
    // Up to the second question nothing may be sent and the old address must stay; only the
    // confirmation below gives the account up.
    run.use("afreshBtn");
    EXPECT_EQ(run.sent(), Texts{});
    EXPECT_EQ(LocalRecord::ins().getText("qemail"), QUICK.email);

    run.use("confirmAfreshBtn");
    EXPECT_EQ(run.sent(), (Texts{"quickRegistMUser", "loginUser|q1@quick|made-up"}));
    EXPECT_TRUE(run.loggedIn());
}

// The first round replaces q1 by q2, the second q2 by q3, so the old addresses end up as
// "q1@quick\nq2@quick", oldest first, with q3 as the current one.
TEST_F(Login, ANewQuickAccountKeepsTheAddressOfEachOneThatItReplaces) {
    loseQuickPassword(world);
    for (const std::string next : {"q2@quick", "q3@quick"}) {
        LoginRun run(world);
        run.takeProblems();
        run.peer().answer("quickRegistMUser", amf::Value::map({{"email", next}, {"unEnPassword", "made-up-too"}}));
        run.use("quickEnterBtn");
        run.use("afreshBtn");
        run.use("confirmAfreshBtn");
        ASSERT_TRUE(run.loggedIn()) << next;
        // Losing the new password as well brings the next round to the same notice, from which it
        // can start afresh again.
        world.dataDir.write(PASSWORD_LOSSES.front().first, PASSWORD_LOSSES.front().second);
    }
    // Reading in a new run shows that the addresses were stored on the device and not just
    // remembered by the client that made them.
    LoginRun later(world);
    later.takeProblems();
    EXPECT_EQ(LocalRecord::ins().getText("qemail"), "q3@quick");
    EXPECT_EQ(LocalRecord::ins().getText("oldQemails"), "q1@quick\nq2@quick");
}

TEST_F(Login, ABoundQuickAccountWhosePasswordIsLostTakesThePasswordThatThePlayerChose) {
    for (const auto& [file, content] : PASSWORD_LOSSES) {
        World here;
        LoginRun(here).use("quickEnterBtn");
        {
            LoginRun run(here);
            run.use("quickEnterBtn");
            run.use("goBindBtn");
            run.fill(OWN);
            run.use("bindBtn");
            ASSERT_TRUE(run.loggedIn()) << file;
        }
        here.dataDir.write(file, content);
        LoginRun run(here);
        // The first round leaves the notice for the password form without logging in. The second
        // shows that the notice still comes and that nothing has been sent.
        for (int press = 0; press < 2; ++press) {
            run.use("quickEnterBtn");
            EXPECT_TRUE(run.sees("快速账号的密码已无法读取") && run.sees("账号：me@example.com")) << file;
            EXPECT_EQ(run.sent(), Texts{}) << file;
            if (press == 0) run.use("passwordBtn");
        }
        run.takeProblems();

        run.use("passwordBtn");
        // The form already holds the bound address, so the player has to type just the password.
        EXPECT_EQ(std::dynamic_pointer_cast<TextInput>(run.named("emailT"))->text(), OWN.email);
        run.use("passT");
        run.type(OWN.password);
        run.use("loginBtn");
        EXPECT_TRUE(run.loggedIn()) << file;

        // One press and a single login show that the typed password was stored again in place of
        // the lost one.
        LoginRun again(here);
        again.use("quickEnterBtn");
        EXPECT_EQ(again.sent(), Texts{"loginUser|me@example.com|swordfish"}) << file;
    }
}

TEST_F(Login, AQuickAccountThatCouldNotBeStoredIsToldOfAndStoredAtTheNextChance) {
    // Where the storage keeps its index, so that it can store nothing.
    const auto obstacle = world.dataDir.file("credentials.json");
    // A directory under the name of the index file keeps the storage from writing that file.
    std::filesystem::create_directory(obstacle);
    {
        LoginRun run(world);
        run.use("quickEnterBtn");
        ASSERT_TRUE(run.waitUntil([&] { return run.sees("账号暂时未能保存在本设备上"); })) << run.describe();
        run.tapText("确定");
        // With the obstacle still there, this attempt fails too. The lines it reports are then
        // searched, since neither they nor the screen may give the password away.
        Device::ins().dispatch(Device::ACTIVATE);
        for (const std::string& line : run.takeProblems())
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("made-up")));
        EXPECT_FALSE(run.sees("made-up"));

        std::filesystem::remove(obstacle);
        // Activation is the next chance: now the account can be stored, and the following run logs
        // in with it.
        Device::ins().dispatch(Device::ACTIVATE);
    }
    LoginRun run(world);
    run.use("quickEnterBtn");
    run.use("ignoreBtn");
    EXPECT_EQ(run.sent(), Texts{"loginUser|q1@quick|made-up"});
}

// Unlike binding, logging in sends the texts with their blanks: " me " stays as it is, and the
// blank typed first makes the password " swordfish".
TEST_F(Login, TheKeyboardLogsInWithTheTextsAsTypedAndOnlyOnce) {
    LoginRun run(world);
    run.use("emailT");
    run.type(" me ");
    run.key(EditKey::Tab);
    run.type(" ");
    run.key(EditKey::Enter);
    EXPECT_TRUE(run.sees("用户名或密码为空"));

    run.type("swordfish");
    // The password field must not show its text in the clear.
    EXPECT_FALSE(run.sees("swordfish"));
    run.peer().fault("loginUser", "Refused:密码错误:details");
    // While the answer is held back, the second Enter and the quick button fall into a login that
    // is under way. Just one call may go out.
    run.peer().hold("loginUser");
    run.key(EditKey::Enter);
    run.key(EditKey::Enter);
    run.use("quickEnterBtn");
    run.peer().release("loginUser");
    // Of "Refused:密码错误:details" the player sees the middle part, without the code before it or the
    // details behind it.
    EXPECT_THAT(run.texts(), testing::Contains("密码错误"));
    EXPECT_EQ(run.sent(), Texts{"loginUser| me | swordfish"});
    EXPECT_EQ(run.pings(), (Texts{"znlogin", "znlogin", "znloginfail"}));
}

TEST_F(Login, TheSpacesOfInputMethodsAreBlanksToo) {
    // U+3000 is the full-width space and U+00A0 the no-break space. A password made of them alone
    // counts as empty, and when binding they are trimmed from both ends.
    for (const char* blank : {"\u3000", "\u00A0", " \u3000\u00A0"}) {
        LoginRun run(world);
        run.fill({"me@example.com", blank});
        run.use("loginBtn");
        EXPECT_TRUE(run.sees("用户名或密码为空")) << blank;
        EXPECT_EQ(run.sent(), Texts{}) << blank;
    }

    playOnceWithAQuickAccount();
    LoginRun run(world);
    run.use("quickEnterBtn");
    run.use("goBindBtn");
    run.fill({"\u3000me@example.com\u00A0", "\u00A0swordfish\u3000"});
    run.use("bindBtn");
    EXPECT_EQ(run.sent().at(0), "bindQuickRegistMUser|q1@quick|made-up|me@example.com|swordfish");
}

TEST_F(Login, RegisteringLogsIn) {
    LoginRun run(world);
    run.use("goRegBtn");
    run.use("regBtn");
    EXPECT_TRUE(run.sees("请输入用户名和密码"));

    run.fill(OWN);
    run.peer().fault("registUser", "Refused:taken");
    run.use("regBtn");
    EXPECT_TRUE(run.sees("taken"));

    run.peer().answer("registUser", nullptr);
    // The registration succeeds but the login that follows it fails. The account exists by then,
    // so the login button has to work with the texts still in the form.
    run.peer().fail("loginUser");
    run.use("regBtn");
    EXPECT_TRUE(run.sees("网络不给力+.+"));

    run.peer().answer("loginUser", "77");
    run.use("loginBtn");
    EXPECT_EQ(run.sent().back(), "loginUser|me@example.com|swordfish");
    // Three presses of "regBtn" give three "znreg", the blank attempt included. The login that
    // follows a registration by itself reports its result without a "znlogin" before it; the
    // button sends one.
    EXPECT_EQ(run.pings(), (Texts{"zngoreg", "znreg", "znreg", "znregFailtaken", "znreg", "znregsuccess", "znloginfail",
                                  "znlogin", "znloginsuccess"}));
}

TEST_F(Login, TheFieldsHoldNoMoreBytesThanTheServerTakes) {
    // The server counts bytes: a Chinese character takes three of them.
    const std::string address = std::string(120, 'a') + "@example.com";
    std::string password;
    for (int i = 0; i < 50; ++i) password += "剑";
    LoginRun run(world);
    // Without its script the call goes to the local server, whose own check of the length then
    // decides whether the message below appears.
    run.peer().unscript("registUser");
    run.use("goRegBtn");
    run.fill({address, password});
    run.use("regBtn");
    EXPECT_FALSE(run.sees("用户名或密码太长"));
    // The address has 120 + 12 = 132 bytes and loses the last 4. The password has 50 × 3 = 150
    // bytes and keeps 126, which are 42 whole characters; a 43rd would end at byte 129, past 128.
    EXPECT_EQ(run.sent().front(), "registUser|" + address.substr(0, 128) + "|" + password.substr(0, 126));
}

TEST_F(Login, FitsScreensOfEveryShape) {
    for (const Size screen : {Size{480, 800}, Size{600, 800}, Size{1280, 720}}) {
        const LoginRun run(world, screen);
        // The rectangle spans the address field and the quick button, so both are inside the
        // screen's height if it is.
        const Rect controls = run.named("emailT")->stageBounds().unite(run.named("quickEnterBtn")->stageBounds());
        EXPECT_GT(controls.y, 0) << screen.width;
        EXPECT_LT(controls.bottom(), screen.height) << screen.width;
        EXPECT_NEAR(run.named("quickEnterBtn")->stageBounds().centre().x, screen.width / 2, 1);
    }
}

} // namespace
} // namespace kordane
