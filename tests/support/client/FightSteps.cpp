#include "support/client/FightSteps.h"

namespace kordane {

void finishFight(Driver& player) {
    constexpr int LONGEST_FIGHT_SECONDS = 600;
    for (int second = 0; second < LONGEST_FIGHT_SECONDS && !player.sees("重播"); ++second) {
        // A tap also ends the explanations of the fights that teach the line-up.
        if (player.seesPicture("skipFightBtn"))
            player.tapPicture("skipFightBtn");
        else
            player.tap(320, 480);
        player.wait(1s);
    }
    player.settle();
    player.choose("确定");
    if (player.sees("添加好友")) player.choose("取消");
    player.settle();
}

} // namespace kordane
