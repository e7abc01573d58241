/*
 * Checks the arithmetic and texts of hero bonds, the button that the detail popup offers for
 * different kinds of record, and the sorting and filtering of the hero camp. The first two tests
 * call plain functions, while the others drive a client through HeroKeeper. Records are mostly
 * taken from the GameModel singleton, so a value changed there is what the popup then shows. After
 * a popup is opened, settle runs before its texts or buttons are read, and the popup is closed
 * before the next one opens.
 */
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "component/base/BasePanel.h"
#include "component/base/Buttons.h"
#include "component/dialog/DetailCardOpener.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/Bonds.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/vos/model/UserEquip.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSoul.h"
#include "platform/amf/Number.h"
#include "platform/amf/Value.h"
#include "platform/controls/List.h"
#include "support/client/HeroKeeper.h"

namespace kordane {

namespace {

using ::testing::ElementsAre;

// The bonus counts in millionths, and the fraction is dropped after each step. 150,000 adds 15
// percent, so 100 becomes 115. Two bonuses of 10 percent turn 99 into 108 (from 108.9) and then
// 118 (from 118.8); adding them in one step would give 119.
TEST(Bonds, RaiseAStatInWholeNumbers) {
    constexpr int MOST = std::numeric_limits<int>::max();
    EXPECT_EQ(boostedStat(100, 150'000), 115);
    EXPECT_EQ(boostedStat(boostedStat(99, 100'000), 100'000), 118);
    // A result too large for an int stops at the largest int instead of wrapping round.
    EXPECT_EQ(boostedStat(MOST, MOST), MOST);
}

// The tail starts at 同时出场时, so the names in front of it are cut off. The last character goes
// whether it is a full-width stop, which takes several bytes in UTF-8, or a plain one. A text
// without that phrase gives an empty tail.
TEST(Bonds, TailIsWhatTheBondGivesWithoutItsLastCharacter) {
    EXPECT_EQ(bondTail("甲与乙同时出场时，攻击提升10%。"), "同时出场时，攻击提升10%");
    EXPECT_EQ(bondTail("同时出场时."), "同时出场时");
    EXPECT_EQ(bondTail("攻击提升"), "");
}

TEST(HeroDetail, ShowsOnlyActiveBondsInTheStatsAndTakesTheirNamesLiterally) {
    HeroKeeper player;
    const auto hero = GameModel::ins().getFightHeros().front();
    const auto bonds = bondsOf(hero->heroId);
    ASSERT_EQ(bonds.size(), 2U);
    // The bond's list of ids gets two stray semicolons below. The 115 expected later shows that
    // the empty ids do not make it inactive.
    ASSERT_TRUE(bonds[0].active && !bonds[1].active);
    hero->attack = 100;
    hero->life = 777;
    *bonds[0].row = {.name = "<b>&",
                     .description = "同时出场时<i>.",
                     .itemClassIds = bonds[0].row->itemClassIds + ";;",
                     .addType = 1,
                     .addValue = 150'000};

    // The second opening would expose a boost written back into the hero: 115 raised by 15 percent
    // again would show as 132.
    for (int opening = 0; opening < 2; ++opening) {
        DetailCardOpener::ins().showDetailCardPanel(hero, DetailKind::Own);
        player.settle();
        EXPECT_THAT(player.texts(), ::testing::IsSupersetOf({"115", "777"}));
        EXPECT_TRUE(player.sees("<b>&") && player.sees("同时出场时<i>")) << player.describe();
        player.closePopUps();
    }
}

TEST(HeroDetail, ItsButtonFollowsTheRecordAndTheViewInOneReusedPopup) {
    HeroKeeper player;
    const auto ripe = ArrayUtil::findBy(GameModel::ins().getAllHeros(), &UserHero::heroId, HeroKeeper::RIPE_HERO);
    // Each variant is a changed copy, so the hero in the model keeps its own level and stage for
    // the later cases.
    const auto variant = [&](int level, int stage, Number heroId = HeroKeeper::RIPE_HERO) {
        UserHero hero = *ripe;
        hero.level = level;
        hero.stage = stage;
        hero.heroId = heroId;
        return amf::Value(hero);
    };
    const auto soul = GameModel::ins().souls().front();
    const auto piece = ripe->userEquips.front();
    UserEquip maxed = *piece;
    maxed.level = levelCap(maxed.levelTypeId);

    struct Case {
        amf::Value record;
        DetailKind kind;
        const char* label;
        bool enabled;
    };
    // The label follows the type of the record and the kind of view, and for an own hero the level
    // and stage too. At the ripe hero's level stage 3 leaves 升级 disabled, while level 1 at the
    // same stage enables it. Disabled and enabled cases alternate, so a state left over from the
    // case before would show.
    const std::vector<Case> cases{{variant(ripe->level, 3), DetailKind::Own, "升级", false},
                                  {variant(1, 3), DetailKind::Own, "升级", true},
                                  {ripe, DetailKind::Own, "重生", true},
                                  {variant(ripe->level, 1, unset), DetailKind::Own, "重生", false},
                                  {variant(ripe->level, 3), DetailKind::InList, "确定", true},
                                  {DicManager::ins().getHero(ripe->heroId), DetailKind::Own, "确定", true},
                                  {soul, DetailKind::Own, "招募", true},
                                  {UserSoul{}, DetailKind::Own, "招募", false},
                                  {soul, DetailKind::Award, "确定", true},
                                  {piece, DetailKind::Own, "更换", true},
                                  {maxed, DetailKind::InList, "强化", false},
                                  {maxed, DetailKind::Award, "确定", true},
                                  {UserEquip{}, DetailKind::InList, "强化", true},
                                  {DicManager::ins().getEquip(piece->equipId), DetailKind::InList, "确定", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        DetailCardOpener::ins().showDetailCardPanel(each.record, each.kind);
        player.settle();
        EXPECT_EQ(player.button(each.label).isEnabled(), each.enabled);
        player.closePopUps();
    }

    // The loop has closed its popups, so a panel found here could only come from the null record.
    DetailCardOpener::ins().showDetailCardPanel(nullptr, DetailKind::Own);
    EXPECT_FALSE(player.find<BasePanel>());
}

TEST(HeroCamp, SortsAndFiltersItsHeroes) {
    HeroKeeper player;
    player.openCampTab("忍 者");
    const auto list = player.find<List<Ref<UserHero>>>();
    const auto levels = [&] {
        std::vector<int> shown;
        for (const auto& hero : list->data()) shown.push_back(hero->level);
        return shown;
    };
    EXPECT_TRUE(player.sees("队长位") && player.sees("前排1号位"));

    player.toggleFilter({1, 2, 3, 4});
    EXPECT_THAT(levels(), ElementsAre(28, 26, 24, 12));
    player.tap(*player.all<SortButton>()[1]);
    EXPECT_TRUE(player.sees("按照等级升序排列"));
    // The hero of level 28 stays in front while the other three ascend, so the expected order is
    // not a plain sort by level.
    EXPECT_THAT(levels(), ElementsAre(28, 12, 24, 26));
    player.tapPicture("sortBg");
    player.tap(*player.all<SortButton>()[0]);
    EXPECT_THAT(levels(), ElementsAre(26, 24, 12, 28));

    GameModel::ins().updateAllHeros();
    EXPECT_EQ(list->data(), GameModel::ins().getAllHeros()) << "a change drops the filter";
}

} // namespace

} // namespace kordane
