#include <filesystem>

#include <gmock/gmock.h>

#include "module/main/views/HomeContainer.h"
#include "platform/storage/PrivateFile.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

TEST(Journey, APlayerLogsInAndIsRememberedWithoutThePasswordShowingAnywhere) {
    World world;
    world.server.addDemoPlayer();
    std::string traces;
    testing::internal::CaptureStderr();

    for (const bool returning : {false, true}) {
        Driver player(world);
        if (returning) {
            player.tap(*player.named("loginBtn"));
        } else {
            player.logIn(LocalServer::EMAIL, std::string(LocalServer::PASSWORD) + "?");
            player.settle();
            EXPECT_THAT(player.peer().gets().back(), testing::HasSubstr("event=znloginfail"));
            player.logIn();
        }
        player.enterGame();
        EXPECT_TRUE(player.find<HomeContainer>()) << "returning: " << returning;
        for (const std::string& ping : player.peer().gets()) traces += ping;
    }

    traces += testing::internal::GetCapturedStderr();
    for (const auto& file : std::filesystem::directory_iterator(world.dataDir.path()))
        traces += PrivateFile(file).read().value();
    EXPECT_THAT(traces, testing::HasSubstr(LocalServer::EMAIL));
    EXPECT_THAT(traces, Not(testing::HasSubstr(LocalServer::PASSWORD)));
}

TEST(Journey, AQuickAccountIsBoundAndThenServesOnAnotherDevice) {
    World world;
    const auto reachesTheServerChoice = [](Driver& player) {
        return player.waitUntil([&player] { return player.named("enterBtn") != nullptr; });
    };
    {
        Driver player(world);
        player.tap(320, 750);
        EXPECT_TRUE(reachesTheServerChoice(player));
    }
    {
        Driver player(world);
        player.tap(320, 750);
        player.choose("去绑定");
        player.logIn("mine@example.com", "swordfish");
        EXPECT_TRUE(reachesTheServerChoice(player));
    }
    std::filesystem::remove_all(world.dataDir.path());
    Driver player(world);
    player.logIn("mine@example.com", "swordfish");
    EXPECT_TRUE(reachesTheServerChoice(player));
}

} // namespace
} // namespace kordane
