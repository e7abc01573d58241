#include <map>

#include <gtest/gtest.h>

#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "module/pvp/ArenaPlayer.h"
#include "platform/core/Timers.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "support/client/FightSteps.h"

namespace kordane {
namespace {

std::map<std::string, size_t> countWhatLives() {
    return {{"nodes", Census<Node>::count()},
            {"textures", Census<TexturePage>::count()},
            {"listeners", EventBus::ins().listenerCount() + Device::ins().listenerCount() +
                              Stage::game().listenerCount() + Stage::native().listenerCount()},
            {"timers", Timers::ins().size()},
            {"animations", Juggler::ins().size()}};
}

void visitEveryScreen(Driver& player) {
    // From the home: a picture, and then texts or pictures to tap there.
    const std::vector<std::vector<std::string>> visits{
        {"heroCampbtnUp", "忍 者", "忍者魂魄", "出战忍队"},
        {"fightMemberIcon"},
        {"equipBtnUp", "服 装", "护 额", "武 器", "强化"},
        {"storageBtnUp"},
        {"infoRoomBtnUp", "兑换礼包"},
        {"heroRoadBtnUp"},
        {"trainBtn", "精英试炼", "限时战场", "忍者拷贝"},
        {"pvpBtnUp", "topListBtn"},
        {"shopBtn", "卡包", "道具", "忍者选拔"},
        {"friendBtn", "好友请求", "好友推荐", "我的好友"},
        {"moreBtn", "bookBtn_more", "武 器"},
        {"moreBtn", "relateInfoBtn_more"},
        {"rechargeBtnUp"},
        {"vipBg"},
    };
    for (const auto& taps : visits) {
        for (const std::string& what : taps)
            player.seesPicture(what) ? player.choosePicture(what) : player.choose(what);
        player.closePopUps();
        player.choosePicture("homeBtn");
    }
}

TEST(Journey, AHundredFightsAndRoundsOfEveryScreenLeaveNothingBehind) {
    ArenaPlayer player;
    // The same fight and the same players every time, so that no pool or list has a reason to grow.
    player.peer().answer(
        "fightVsFreindV2",
        staged::record({staged::jutsu(2, 13, {{.key = 9, .hp = 400, .leftHp = 600}}),
                        staged::action(1, 0, {{.key = 9, .hp = 600, .leftHp = 0, .critical = true}})}));
    // Nor does a bouncing button or the banner's pulse happen to be under way at a count.
    player.peer().answer("getFriendRequestCount", 0);
    EventBus::ins().dispatch(GameEvent::RECHARGE_SUCCESS);

    std::map<std::string, size_t> afterFirstRound;
    for (int round = 1; round <= 100 && !HasFailure(); ++round) {
        visitEveryScreen(player);
        player.enterArena();
        player.challenge(*player.tile(false));
        finishFight(player);
        player.wait(2s);
        player.tap(320, 480);
        player.settle();
        player.choosePicture("homeBtn");
        player.wait(4s);

        if (round == 1) afterFirstRound = countWhatLives();
    }
    EXPECT_EQ(player.peer().calls("fightVsFreindV2").size(), 100U);
    EXPECT_EQ(countWhatLives(), afterFirstRound);
}

} // namespace
} // namespace kordane
