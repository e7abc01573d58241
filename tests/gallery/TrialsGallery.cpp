/*
 * Walks through the tabs of the trials screen and pictures the states its taps lead to, such as
 * dialogs, sweep results, a locked tab and failed loads. Each scene starts a new demo player and
 * scripts the peer before the choice that sends the call. Within a scene the order of steps
 * matters, because the buttons of one step stand on the screen that the last one left.
 */
#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "foundation/vos/bean/CleanOut.h"
#include "foundation/vos/model/UserBase.h"
#include "gallery/Gallery.h"
#include "support/client/Driver.h"

namespace kordane {

namespace {

TEST(Gallery, TrialsMistShop) {
    DemoPlayer player;
    player.choosePicture("trainBtn");
    snap(player, "trials-mist-shop");
    player.choose("购买");
    snap(player, "trials-mist-shop-awards");
    player.choose("确定");
    snap(player, "trials-mist-shop-sold");
    player.choose("立即刷新");
    snap(player, "trials-mist-shop-refresh");
}

TEST(Gallery, TrialsElite) {
    DemoPlayer player;
    player.peer().alter("cleanoutPveAwards", [](amf::Value& answer) {
        // A copy is raised, not the model's own record, so the client still holds the old level
        // when the answer arrives and can notice the rise by one.
        UserBase raised = *GameModel::ins().userBase();
        ++raised.level;
        ++raised.maxEnergy;
        answer.set("userBase", raised);
    });
    player.choosePicture("trainBtn");
    player.choose("精英试炼");
    snap(player, "trials-elite");
    player.choose("扫荡");
    snap(player, "trials-sweep-dialog");
    player.choose("确定");
    player.wait(3s);
    snap(player, "trials-sweep");
    // The sweep plays out over time: it is pictured three seconds after the confirmation, and the
    // level-up two seconds later.
    player.wait(2s);
    snap(player, "trials-sweep-level-up");
    player.choose("返回");
    snap(player, "trials-elite-swept");
    player.choose("提灯引路");
    snap(player, "trials-reset-dialog");
    player.choose("取消");
    player.choose("下一个");
    snap(player, "trials-elite-locked-gates");
}

TEST(Gallery, TrialsSweepLongNames) {
    DemoPlayer player;
    player.peer().alter("cleanoutPveAwards", [](amf::Value& answer) {
        auto rows = answer["awards"].list<CleanOut>();
        for (const auto& row : rows) row->pveGateName = "月影笼罩下的无尽迷雾回廊深处的古老石碑之前";
        answer.set("awards", rows);
    });
    player.choosePicture("trainBtn");
    player.choose("精英试炼");
    player.choose("扫荡");
    player.choose("确定");
    player.wait(5s);
    snap(player, "trials-sweep-long-names");
}

TEST(Gallery, TrialsOtherTabs) {
    DemoPlayer player;
    player.choosePicture("trainBtn");
    player.choose("限时战场");
    snap(player, "trials-limit-battles");
    player.choose("六道试炼");
    snap(player, "trials-six-paths");
    player.choose("忍者拷贝");
    snap(player, "trials-copy");
    player.choosePicture("ctCopyHero");
    snap(player, "trials-copy-chooser");
    player.tap(400, 226);
    player.settle();
    snap(player, "trials-copy-chosen");
}

TEST(Gallery, TrialsFailedLoads) {
    DemoPlayer player;
    player.peer().fault("listPracticePves", "E:忙");
    player.choosePicture("trainBtn");
    snap(player, "trials-no-kinds");
    // Without this the kinds would be missing on the second visit too, and the shop's own failure
    // could not be seen.
    player.peer().unscript("listPracticePves");
    player.peer().fault("listUserSecretShop", "E:忙");
    // Leaving for home and coming back opens the screen anew, now with the shop's fault in place.
    player.choosePicture("homeBtn");
    player.choosePicture("trainBtn");
    snap(player, "trials-mist-shop-not-come");
    player.peer().fault("listUserPveGates", "E:忙");
    player.choose("精英试炼");
    snap(player, "trials-elite-not-come");
    player.peer().fault("listTimeUserPveGates", "E:忙");
    player.choose("限时战场");
    snap(player, "trials-limit-battles-not-come");
}

TEST(Gallery, TrialsLocked) {
    DemoPlayer player([](localserver::Player& books) { books.level = 6; });
    player.choosePicture("trainBtn");
    player.choose("限时战场");
    snap(player, "trials-locked");
}

} // namespace

} // namespace kordane
