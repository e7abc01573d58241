#include <gmock/gmock.h>

#include "platform/gamecenter/BrisvelGamePlatform.h"

namespace kordane {
namespace {

struct RecordingExtension : GameCenterExtension {
    void call(std::string_view function, const std::vector<Argument>&) override { calls.emplace_back(function); }

    std::vector<std::string> calls;
};

TEST(GameCenter, TheExtensionIsInitialisedOnceAndFirst) {
    Scope scope;
    const auto& extension = Scope::install<GameCenterExtension, RecordingExtension>();
    BrisvelGamePlatform::ins().setParam("http://127.0.0.1", "100000021");
    EXPECT_THROW(BrisvelGamePlatform(), std::logic_error);
    BrisvelGamePlatform::ins().checkVersion(100);
    EXPECT_THAT(extension.calls, testing::ElementsAre("init", "setParam", "checkVersion"));
}

} // namespace
} // namespace kordane
