/*
 * Pictures the screens for heroes, souls and equipment through a HeroKeeper, which opens the tabs
 * and finds the rows. Each test starts with a new player, so upgrades and sales in one do not
 * touch another. Clips are caught at fixed times after the tap that starts them, and the other
 * pictures once the screen has come to rest.
 */
#include <gmock/gmock.h>

#include "foundation/vos/model/UserHero.h"
#include "gallery/Gallery.h"
#include "module/equip/views/EquipSelectListItemRenderer.h"
#include "module/hero/views/rows/HeroListItemRenderer.h"
#include "module/hero/views/rows/HeroSelectListItemRenderer.h"
#include "module/hero/views/rows/SoulListItemRender.h"
#include "platform/amf/Value.h"
#include "support/client/HeroKeeper.h"

namespace kordane {

namespace {

TEST(Gallery, LineUp) {
    HeroKeeper player;
    player.openEditor();
    snap(player, "lineup");
    player.choosePicture("help");
    snap(player, "lineup-help");
    player.tapAndSettle({320, 750});
    player.tapAndSettle(player.slot(2));
    snap(player, "lineup-chooser");
    player.choose("筛选");
    snap(player, "lineup-filter");
    player.choose("确定");
    // With these six toggled the filter lets no hero through, which is how the empty chooser is
    // reached.
    player.toggleFilter({1, 2, 3, 4, 5, 6});
    snap(player, "lineup-chooser-empty");
}

TEST(Gallery, HeroUpgrade) {
    HeroKeeper player;
    player.openCampTab("忍 者");
    snap(player, "heroes");
    player.pressRowPicture(*player.rows<HeroListItemRenderer>()[0]);
    snap(player, "hero-detail");
    player.drag({320, 780}, {320, 300});
    player.settle();
    snap(player, "hero-detail-bonds");
    player.choose("升级");
    // Goes by the row's own index rather than its position in this loop, so the first three heroes
    // of the list are chosen in whatever order the rows come.
    for (const auto& row : player.rows<HeroSelectListItemRenderer>()) {
        if (row->index() < 3) player.tap(*row);
    }
    snap(player, "hero-materials");
    player.choose("选择卡牌");
    snap(player, "hero-upgrade");

    // Fixes the rate and the experience in the answer, so that the clip shows the same result in
    // each run. It must be in place before the upgrade is tapped.
    player.peer().alter("compoundHero", [](amf::Value& answer) {
        answer.record<UserHero>()->levelUpRate = 2;
        answer.record<UserHero>()->levelUpExp = 600;
    });
    player.tapText("升级");
    // The waits add up, here to 0.4 and 1.45 s after the tap; watchClip then sees the clip to its
    // end before the last picture.
    player.wait(0.4s);
    snap(player, "hero-upgrade-clip-1");
    player.wait(1.05s);
    snap(player, "hero-upgrade-clip-2");
    player.watchClip();
    snap(player, "hero-upgraded");
}

TEST(Gallery, HeroRebirth) {
    HeroKeeper player;
    player.openCampTab("忍 者");
    const auto& row = player.heroRow(HeroKeeper::RIPE_HERO);
    snap(player, "heroes-scrolled");
    player.pressRowButton(row);
    snap(player, "hero-rebirth");
    player.tapText("重生");
    // Three moments of one clip, at 0.6, 1.3 and 2.1 s after the tap.
    player.wait(0.6s);
    snap(player, "hero-rebirth-clip-1");
    player.wait(0.7s);
    snap(player, "hero-rebirth-clip-2");
    player.wait(0.8s);
    snap(player, "hero-rebirth-clip-3");
}

TEST(Gallery, Souls) {
    HeroKeeper player;
    player.openCampTab("忍者魂魄");
    snap(player, "souls");
    player.pressRowButton(*player.rows<SoulListItemRender>()[0]);
    snap(player, "soul-hire");
}

TEST(Gallery, HeroTeam) {
    HeroKeeper player;
    player.openTeam(1);
    snap(player, "team");
    player.choosePicture("addEquipBg");
    // Takes the second row, so the list must offer at least two pieces of equipment.
    player.tap(*player.rows<EquipSelectListItemRenderer>()[1]);
    snap(player, "equip-put-on");
    player.choose("装 备");
    player.tapAndSettle(HeroKeeper::WEAPON_SLOT);
    snap(player, "equip-detail");
    player.closePopUps();
    player.drag({320, 590}, {320, 260});
    player.settle();
    snap(player, "team-bonds");
}

TEST(Gallery, Equipment) {
    HeroKeeper player;
    player.choosePicture("equipBtnUp");
    snap(player, "equip-weapons");
    player.choose("服 装");
    snap(player, "equip-clothes");
    player.choose("护 额");
    snap(player, "equip-talismans");
    player.choose("强化");
    snap(player, "equip-strengthen");
    player.closePopUps();
    player.choose("出售");
    // The same label is pressed twice with different effect: the first press opens the sale list,
    // and the second, after a row is marked here, asks whether to sell it.
    player.tap(*player.rows<EquipSelectListItemRenderer>()[0]);
    snap(player, "equip-sell");
    player.choose("出售");
    snap(player, "equip-sell-question");
}

TEST(Gallery, EquipmentNotCome) {
    HeroKeeper player;
    // Scripted before the screen opens, so that the list is refused and the clothes tab is
    // pictured without it.
    player.peer().fault("listEquips", "E:忙");
    player.choosePicture("equipBtnUp");
    player.choose("服 装");
    snap(player, "equip-clothes-not-come");
}

} // namespace

} // namespace kordane
