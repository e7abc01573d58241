/*
 * Checks the screen between login and game, where a server is proposed, picked from a list or
 * asked for again after a failure. A test scripts the answer to "listServers", logs the demo
 * player in and then reads from the recorded "init" calls which servers were entered.
 */
#include <gmock/gmock.h>

#include "module/register/SomeServers.h"
#include "module/register/views/InitScreen.h"
#include "module/register/views/ServerListPanel.h"

namespace kordane {
namespace {

// The client is built from the World and must not outlive it, so the World is declared first.
class ServerChoice : public testing::Test {
protected:
    void SetUp() override { world.server.addDemoPlayer(); }

    // The answer has to be scripted before the login, because the list is asked for on the way to
    // this screen.
    void arriveWith(const amf::Value& servers) {
        player.peer().answer("listServers", servers);
        player.logIn();
        ASSERT_TRUE(player.waitUntil([this] { return player.named("enterBtn") != nullptr; }));
    }

    // The chosen server is read from the identity sent along with "init", not from its arguments.
    std::vector<int> serversEntered() {
        std::vector<int> ids;
        for (const auto& call : player.peer().calls("init")) ids.push_back(call.identity["vl_server_id"].toInt());
        return ids;
    }

    World world;
    Driver player{world};
};

TEST_F(ServerChoice, TheMostRecentServerIsProposedAndEnteredOnce) {
    // Server 2 stands first among the recent ones, so it is proposed although server 1 comes first
    // in the full list.
    arriveWith(someServers(world.server, 3, {2, 1}));
    EXPECT_TRUE(player.sees("2区"));
    EXPECT_FALSE(player.find<Gauge>());

    // Holding the answer keeps the entry under way during the second tap, which must not send
    // another "init".
    player.peer().hold("init");
    player.tap(320, 750);
    player.tap(320, 750);
    EXPECT_EQ(serversEntered(), std::vector{2});
    EXPECT_THAT(player.peer().gets().back(), testing::HasSubstr("event=znentergame"));
}

TEST_F(ServerChoice, AnyTileEntersItsServerEvenAFullOne) {
    arriveWith(someServers(world.server, 4));
    EXPECT_TRUE(player.sees("1区"));

    player.choose("切换服务器");
    // Servers 1 to 4 have the statuses 1, 2, 3 and 0, so no status occurs twice and each badge
    // shows once.
    EXPECT_EQ(std::ranges::count(player.pictures(), "new"), 1);
    EXPECT_EQ(std::ranges::count(player.pictures(), "full"), 1);
    player.choose("2区·青岚");
    EXPECT_EQ(serversEntered(), std::vector{2});
    EXPECT_FALSE(player.find<ServerListPanel>());
    EXPECT_FALSE(player.find<InitScreen>());
}

TEST_F(ServerChoice, AFailedOrEmptyListCanBeAskedForAgain) {
    player.peer().hold("listServers");
    player.logIn();
    ASSERT_TRUE(player.waitUntil([this] { return !player.peer().calls("listServers").empty(); }));
    player.settle();
    // The gauge stops short of full for as long as the answer is missing.
    EXPECT_EQ(player.find<Gauge>()->ratio, 0.97);

    // The failure is scripted while the call is held, so the release delivers it to that call.
    player.peer().fail("listServers");
    player.peer().release("listServers");
    player.step();
    EXPECT_TRUE(player.sees("网络不给力+.+"));

    // A list without servers offers the same retry as a failed request.
    player.peer().answer("listServers", someServers(world.server, 0));
    player.choose("重试");
    player.peer().unscript("listServers");
    player.choose("重试");
    EXPECT_FALSE(player.sees("重试"));
    player.enterGame();
    EXPECT_EQ(serversEntered().size(), 1U);
}

} // namespace
} // namespace kordane
