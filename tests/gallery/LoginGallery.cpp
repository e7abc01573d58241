/*
 * Pictures login, binding an account and choosing a server, including lost passwords and failed
 * requests. A World keeps the server and the data folder, while a Driver is one run of the client
 * on it, so several Drivers on one World act as restarts by the same player. Files are tampered
 * with between runs, before the next Driver starts.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "gallery/Gallery.h"
#include "module/register/SomeServers.h"

namespace kordane {
namespace {

TEST(Gallery, Login) {
    World world;
    // This temporary client ends with the statement but leaves its quick account behind, so the
    // next one starts as a returning player.
    Driver(world).choose("快速进入");
    {
        Driver player(world);
        snap(player, "login");
        player.choose("去注册");
        player.choose("注册");
        snap(player, "login-register");
        player.choose("去登录");
        player.logIn("nobody@example.com");
        player.wait(1s);
        snap(player, "login-refused");
        player.choose("快速进入");
    }
    Driver player(world);
    player.choose("快速进入");
    snap(player, "login-bind-prompt");
    player.choose("去绑定");
    snap(player, "login-bind");
}

TEST(Gallery, ServerChoice) {
    World world;
    world.server.addDemoPlayer();
    Driver player(world);
    player.peer().hold("listServers");
    player.logIn();
    player.wait(1s);
    snap(player, "init-loading");
    // The order matters: the held request is told to fail first and released afterwards, so it
    // ends in the retry message instead of a list.
    player.peer().fail("listServers");
    player.peer().release("listServers");
    player.settle();
    snap(player, "init-retry");
    player.wait(3s);
    player.peer().answer("listServers", someServers(world.server, 14, {5, 2}));
    player.choose("重试");
    snap(player, "init");
    player.choose("切换服务器");
    snap(player, "init-servers");
}

TEST(Gallery, AccountUnkept) {
    World world;
    // A folder in the place of the file keeps the client from writing its credentials there, so
    // the login works but cannot be kept.
    std::filesystem::create_directory(world.dataDir.file("credentials.json"));
    Driver player(world);
    player.choose("快速进入");
    player.waitUntil([&] { return player.sees("账号暂时未能保存"); });
    player.settle();
    snap(player, "init-account-unkept");
    player.takeProblems();
}

TEST(Gallery, QuickPasswordLost) {
    World world;
    Driver(world).choose("快速进入");
    // Replaces the key between two runs, so that the password stored under the old one can no
    // longer be read.
    world.dataDir.write("credentials.key", std::string(32, 'x'));
    Driver player(world);
    player.choose("快速进入");
    snap(player, "login-quick-password-lost");
    player.choose("重新开始");
    snap(player, "login-quick-afresh");
    player.takeProblems();
}

TEST(Gallery, BoundQuickPasswordLost) {
    World world;
    Driver(world).choose("快速进入");
    {
        // Binds the quick account to an address and password first. The same loss of the key then
        // leads to a request for the password, not to the fresh start offered to an unbound
        // account.
        Driver player(world);
        player.choose("快速进入");
        player.choose("去绑定");
        player.tap(*player.named("emailT"));
        player.type("me@example.com");
        player.tap(*player.named("passT"));
        player.type("swordfish");
        player.choose("绑定");
    }
    world.dataDir.write("credentials.key", std::string(32, 'x'));
    Driver player(world);
    player.choose("快速进入");
    snap(player, "login-bound-password-lost");
    player.choose("输入密码");
    snap(player, "login-quick-password");
}

TEST(Gallery, LoginOnOtherScreens) {
    for (const auto& [name, screen] : {std::pair{"480x800", Size{480, 800}}, {"600x800", Size{600, 800}}}) {
        // A new World for each size, so that the second screen does not meet the account made on
        // the first.
        World world;
        Driver player(world, screen);
        snap(player, std::string("login-") + name);
        player.choose("快速进入");
        player.wait(1s);
        snap(player, std::string("init-") + name);
        player.choose("切换服务器");
        snap(player, std::string("init-servers-") + name);
    }
}

} // namespace
} // namespace kordane
