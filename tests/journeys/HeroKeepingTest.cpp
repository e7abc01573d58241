/*
 * Takes one squad through line-up, upgrade, rebirth, recruiting, equipping, strengthening and a
 * sale, then checks that client and server agree on who stands where and who wears what. Both
 * sides are boiled down to the same kind of map, so a single comparison covers positions and
 * wearers. The order matters: heroes are fed and reborn before weapons are handed out, and gold is
 * compared before the sale as well as after it.
 */
#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "module/equip/views/EquipListItemRenderer.h"
#include "module/equip/views/EquipSelectListItemRenderer.h"
#include "module/hero/views/rows/HeroSelectListItemRenderer.h"
#include "module/hero/views/rows/SoulListItemRender.h"
#include "platform/amf/Number.h"
#include "support/client/HeroKeeper.h"

namespace kordane {

namespace {

/// By the id of a hero its position, and by the id of a piece its wearer.
using HeroCounts = std::map<Number, Number>;

// Heroes and pieces share one map, which works as long as their ids differ. Pieces that nobody
// wears are left out, since the client's side finds pieces only through their wearers.
HeroCounts holdingsOf(const localserver::Player& books) {
    HeroCounts held;
    for (const auto& hero : books.lineUp()) held[hero->id] = hero->position;
    for (const auto& piece : books.equips) {
        if (piece->wearerId != 0) held[piece->id] = piece->wearerId;
    }
    return held;
}

HeroCounts holdingsOfClient() {
    HeroCounts held;
    for (const auto& hero : GameModel::ins().getFightHeros()) {
        held[hero->id] = hero->position;
        // `emplace` refuses an id that is already there, so a piece that the client shows on two
        // heroes fails here instead of being overwritten unseen.
        for (const auto& piece : hero->userEquips) EXPECT_TRUE(held.emplace(piece->id, hero->id).second);
    }
    return held;
}

TEST(Journey, APlayerRearrangesGrowsAndEquipsTheSquad) {
    HeroKeeper player([](localserver::Player& books) {
        // Leaves room for the upgrade that is checked below as 39->40.
        --books.heroAt(2)->level;
        books.addHero(1071011); // for the rebirth, as the others of its kind are fed
    });
    const HeroCounts atFirst = holdingsOfClient();

    player.openEditor();
    player.tapAndSettle(player.slot(1));
    player.tapAndSettle(*player.rows<HeroSelectListItemRenderer>()[0]);
    player.dragCard(3, 4);
    player.choose("确定");
    ASSERT_TRUE(player.sees("阵型保存成功"));

    player.choose("忍 者");
    player.pressRowButton(player.heroRow(HeroKeeper::RIPE_HERO));
    for (const auto& row : player.rows<HeroSelectListItemRenderer>()) {
        // Marks the first four rows, 0 to 3, as the cards to feed.
        if (row->index() < 4) player.tap(*row);
    }
    player.choose("选择卡牌");
    player.choose("升级");
    player.watchClip();
    ASSERT_TRUE(player.sees("等级39->40")) << player.describe();
    player.choose("重生");
    player.choose("重生");
    player.watchClip();
    ASSERT_TRUE(player.sees("重生成功")) << player.describe();
    player.closePopUps();

    player.choose("忍者魂魄");
    player.pressRowButton(*player.rows<SoulListItemRender>()[0]);
    player.choose("招募");
    ASSERT_TRUE(player.sees("招募成功"));
    player.closePopUps();
    player.goBackHome();

    // The best spare weapon for the newcomer, and the captain's for a third hero.
    for (const auto& [tile, row] : {std::pair{1, 0U}, {3, 1U}}) {
        player.openTeam(tile);
        player.tapAndSettle(HeroKeeper::WEAPON_SLOT);
        player.tap(*player.rows<EquipSelectListItemRenderer>()[row]);
        player.choose("装 备");
        player.goBackHome();
    }

    player.choosePicture("equipBtnUp");
    player.pressRowButton(*player.rows<EquipListItemRenderer>()[0]);
    player.choose("强化");
    ASSERT_TRUE(player.sees("强化成功"));
    player.closePopUps();
    // The sale's answer replaces the balance, so what was booked until here is compared first.
    EXPECT_EQ(player.gold(), player.books().gold);

    player.choose("出售");
    player.tap(*player.rows<EquipSelectListItemRenderer>()[0]);
    player.choose("出售");
    player.choose("确定");
    ASSERT_TRUE(player.sees("出售成功"));

    EXPECT_EQ(player.gold(), player.books().gold);
    EXPECT_EQ(holdingsOfClient(), holdingsOf(player.books()));
    // The spare weapon adds a key when it is put on, while the captain's weapon keeps its key and
    // only changes its wearer.
    EXPECT_EQ(holdingsOfClient().size(), atFirst.size() + 1);
    // Catches a call that the server turned down without any of the screens above showing it.
    EXPECT_THAT(player.server.calls(), ::testing::Each(::testing::EndsWith(" ok")));
}

} // namespace

} // namespace kordane
