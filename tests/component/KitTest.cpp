/*
 * Drives dialogs, tips, filters, award pop-ups, cards and hints through a simulated player and
 * checks what is seen, which callbacks ran and which screen is left. Where a moment matters, a
 * test uses wait with an exact time; elsewhere it mostly calls settle before looking. picturesIn
 * narrows the pictures in sight to those inside one node, so that a cell or a card can be checked
 * by itself.
 */
#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "component/award/AwardDialog.h"
#include "component/award/AwardListItemRenderer.h"
#include "component/dialog/Dialog.h"
#include "component/dialog/FilterPanel.h"
#include "component/dialog/InfoTips.h"
#include "component/frame/DetailCard.h"
#include "component/hint/Hints.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AccountUtil.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/inforoom/views/ExchangeAwardPanel.h"
#include "module/more/views/BookListItemRenderer.h"
#include "platform/controls/TextInput.h"
#include "platform/text/TextField.h"
#include "support/client/Battlefield.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

using testing::Each;
using testing::ElementsAre;

// Keeps the order of pictureSights, and the ElementsAre checks below depend on that order.
std::vector<std::string> picturesIn(const Driver& player, const Node& node) {
    std::vector<std::string> names;
    for (const auto& sight : player.pictureSights()) {
        if (node.contains(*sight.node)) names.push_back(sight.what);
    }
    return names;
}

TEST(Kit, ADialogRunsOneActionOnceAndNoneForAnOwnerThatIsGone) {
    DemoPlayer player;
    std::vector<std::string> ran;
    Owner asker;
    const auto ask = [&] {
        // owned ties the action to asker, so that it no longer runs once asker is disposed.
        Dialog::showDialog(DialogButtons::ConfirmAndCancel, "真的?", {asker.owned([&] { ran.emplace_back("yes"); })},
                           {asker.owned([&] { ran.emplace_back("no"); }), "算了"});
        player.settle();
    };

    ask();
    // Two taps with no pause between them: the second, and the choice of the other button after
    // it, must run nothing more.
    player.tapText("确定");
    player.tapText("确定");
    player.choose("算了");
    ask();
    player.choosePicture("close_up");
    ask();
    player.choose("算了");
    ask();
    // The dialog is still open when its owner goes; confirming it must then add nothing, which
    // leaves one yes from the first dialog and one no from the third.
    asker.dispose();
    player.choose("确定");
    EXPECT_THAT(ran, ElementsAre("yes", "no"));
    EXPECT_TRUE(GlobalVars::ins().enableBack);

    EXPECT_FALSE(AccountUtil::ins().checkGameMoney(9999));
    EXPECT_TRUE(player.sees("水晶不足9999个,现在去获取?"));
}

TEST(Kit, TheBackKeyChangesNoScreenUnderEitherOfTwoStackedPopups) {
    // Each road ends with one popup closed and the one it left open still shown.
    const struct {
        const char* name;
        std::function<void(Battlefield&)> stack;
        std::string_view screen;
    } roads[] = {
        {"the offer of a partner after a win",
         [](Battlefield& player) {
             player.choosePicture("heroRoadBtnUp");
             // The partner is set before the fight is shown, because confirming the result leads
             // to the offer to add this partner.
             FightDataCenter::ins().currentPartner =
                 std::make_shared<UserDTO>(UserDTO{.userId = 1050, .relationshipType = 5});
             player.show(staged::record());
             FightDataCenter::ins().screenBeforFight = ScreenConst::SCREEN_HERO_ROAD;
             ASSERT_TRUE(player.reachResult());
             player.choose("确定");
             ASSERT_TRUE(player.sees("添加好友"));
         },
         ScreenConst::SCREEN_HERO_ROAD},
        {"the award of a gift code",
         [](Battlefield& player) {
             player.choosePicture("infoRoomBtnUp");
             player.choose("兑换礼包");
             player.tap(*player.find<TextInput>());
             player.type("KORDANE");
             player.choose("领取");
             // The panel for typing the code has closed, and the pop-up with the award is the one
             // left open.
             ASSERT_FALSE(player.find<ExchangeAwardPanel>());
         },
         ScreenConst::SCREEN_INFO_ROOM},
        {"the handbook under a closed detail",
         [](Battlefield& player) {
             player.choosePicture("moreBtn");
             player.choosePicture("bookBtn_more");
             player.tap(*player.all<BookListItemRenderer>().front());
             player.settle();
             player.choose("确定");
             ASSERT_TRUE(player.sees("图鉴"));
         },
         ScreenConst::SCREEN_MORE},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        Battlefield player;
        road.stack(player);
        // With a pop-up still open the back key must not leave the screen. After the pop-ups are
        // closed, a second back key has to reach the home, which shows that the key was held back
        // and not switched off for good.
        player.backKey();
        player.settle();
        player.closePopUps();
        EXPECT_EQ(player.screen(), road.screen);
        player.backKey();
        player.settle();
        EXPECT_EQ(player.screen(), ScreenConst::SCREEN_HOME) << "the back key works again";
    }
}

TEST(Kit, ASecondTipReplacesTheFirstAndGetsItsOwnTime) {
    DemoPlayer player;
    InfoTips::ins().showInfo("第一条提示");
    player.wait(2.8s);
    InfoTips::ins().showInfo("第二条提示");
    player.wait(2.9s);
    EXPECT_FALSE(player.sees("第一条提示"));
    EXPECT_TRUE(player.sees("第二条提示"));
    player.wait(0.2s);
    EXPECT_FALSE(player.sees("第二条提示"));
}

TEST(Kit, APopupTakesNoTouchUntilItHasSwelledIn) {
    DemoPlayer player;
    Owner opener;
    int confirmed = 0;
    const auto filter = make<FilterPanel>();
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"a dialog",
         [&] { Dialog::showDialog(DialogButtons::ConfirmAndCancel, "真的?", {opener.owned([&] { ++confirmed; })}); }},
        {"a panel",
         [&] { filter->filter<UserHero>({}, opener.owned([&](const RefList<UserHero>&) { ++confirmed; })); }},
    };
    for (const auto& [what, open] : popups) {
        SCOPED_TRACE(what);
        confirmed = 0;
        open();
        player.wait(0.3s);
        player.tapText("确定");
        ASSERT_EQ(confirmed, 0) << "its controls are not yet where they will be";

        // The same tap counts at 0.4 s, so the controls wake between 0.3 and 0.4 s after opening.
        player.wait(0.1s);
        player.tapText("确定");
        EXPECT_EQ(confirmed, 1);
        player.settle();
        EXPECT_FALSE(player.sees("确定"));
    }
}

TEST(Kit, AKeptFilterOpensCleanInItsPlaceWithItsBoxesAsTheyWereLeft) {
    DemoPlayer player;
    const auto filter = make<FilterPanel>();
    std::vector<int> stars;
    RefList<UserHero> heroes;
    for (const int star : {1, 3, 6}) heroes.emplace_back(std::make_shared<UserHero>())->star = star;
    const auto open = [&] {
        filter->filter<UserHero>(heroes, filter->owned([&](const RefList<UserHero>& left) {
            for (const auto& hero : left) stars.push_back(hero->star);
        }));
        player.settle();
        return filter->stageBounds();
    };

    const Rect first = open();
    EXPECT_THAT(player.takeSounds(), ElementsAre("show"));
    // Unticks the box of three stars. Closing by the cross reports nothing, but the box stays
    // unticked, so the later confirmation passes 1 and 6 of the stars 1, 3 and 6.
    player.tapText("3星");
    player.choosePicture("close_up");
    EXPECT_TRUE(stars.empty());
    // The same panel is opened a second time: place and alpha must be as at first, with nothing
    // left over from the closing.
    EXPECT_EQ(open(), first);
    EXPECT_EQ(filter->alpha, 1);
    player.tapText("确定");
    EXPECT_THAT(stars, ElementsAre(1, 6));
    EXPECT_FALSE(filter->stage());
}

TEST(Kit, AwardCellsFollowTheirGroupAndThePopupIsShownOnce) {
    DemoPlayer player;
    const auto hero = GameModel::ins().getFightHeros().front();
    const auto item = DicManager::ins().getItem(hero->heroId);
    const auto award = [&](int group, unsigned count) {
        auto made = std::make_shared<AwardItem>();
        made->groupId = group;
        made->itemId = group == ItemConst::ITEM_SOUL ? item->id : unset;
        made->displayCount = count;
        made->obj = hero;
        return made;
    };

    AwardDialog::showAwards({});
    EXPECT_FALSE(player.find<DialogPanel>());
    AwardDialog::showAwards({award(ItemConst::ITEM_ENERGY, 7)});
    // Comes while the first pop-up is still up and replaces its content: three cells are expected,
    // not four. Group 999 matches no picture, so its cell shows just the frame.
    AwardDialog::showAwards({award(ItemConst::ITEM_MONEY_GOLD, 500), award(ItemConst::ITEM_SOUL, 1), award(999, 1)});
    player.settle();

    const auto cells = player.all<AwardListItemRenderer>();
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_THAT(picturesIn(player, *cells[0]), ElementsAre("awGoldIcon", "item_white"));
    EXPECT_THAT(picturesIn(player, *cells[1]),
                ElementsAre(item->icon, "item_red", "typeBg", "leadTypeIcon", "heroSoulIcon"));
    EXPECT_THAT(picturesIn(player, *cells[2]), ElementsAre("item_white"));
    EXPECT_TRUE(player.sees("x500"));
    // A count of one is not written out, though two of the awards have it.
    EXPECT_FALSE(player.sees("x1"));
    player.choose("确定");
    EXPECT_FALSE(player.find<DialogPanel>());
}

TEST(Kit, AnAwardRowThatScrollsLetsAPartOfItsNextCellShow) {
    DemoPlayer player;
    const auto golds = [](size_t count) {
        RefList<AwardItem> awards;
        while (awards.size() < count) {
            awards.push_back(std::make_shared<AwardItem>(
                AwardItem{.groupId = Number{ItemConst::ITEM_MONEY_GOLD}, .displayCount = 100}));
        }
        return awards;
    };
    const auto shownWidths = [&player] {
        std::vector<double> widths;
        for (const auto& sight : player.pictureSights()) {
            if (sight.what == "awGoldIcon") widths.push_back(sight.area.width);
        }
        return widths;
    };

    AwardDialog::showAwards(golds(4));
    player.settle();
    const auto four = shownWidths();
    ASSERT_EQ(four.size(), 4U);
    AwardDialog::showAwards(golds(6));
    player.settle();
    const auto six = shownWidths();
    // Six awards do not fit: four are whole, the fifth is cut to between 0.3 and 0.8 of its width,
    // and the sixth is out of sight.
    ASSERT_EQ(six.size(), 5U);
    EXPECT_THAT(std::vector(six.begin(), six.begin() + 4), Each(four.front()));
    EXPECT_GT(six.back(), four.front() * 0.3);
    EXPECT_LT(six.back(), four.front() * 0.8);
}

TEST(Kit, TheNamesOfAwardsSideBySideStandApartAsTheirCellsDo) {
    constexpr double CELL_GAP = 11;
    const std::vector<std::string> names{"Lv.99 Shadow Scroll", "金币金币金币金币金币", "WWWWWWWWWW", "经验"};
    DemoPlayer player;
    RefList<AwardItem> awards;
    for (const auto& name : names) {
        awards.push_back(std::make_shared<AwardItem>(
            AwardItem{.name = name, .groupId = Number{ItemConst::ITEM_MONEY_GOLD}, .displayCount = 8}));
    }
    AwardDialog::showAwards(awards);
    player.settle();
    std::vector<Rect> shown;
    for (const auto& name : names) {
        for (const auto& field : player.all<TextField>()) {
            // Compares the whole text, so a name cut short in its field would not be found and the
            // size check would fail. The bounds are mapped to the stage so that fields in
            // different cells can be compared.
            if (field->text() == name) shown.push_back(field->matrixToStage().apply(field->textBounds()));
        }
    }
    ASSERT_EQ(shown.size(), names.size());
    // Starts at 1 to compare each name with its left neighbour; the rectangles are in the order of
    // the awards.
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i].x - shown[i - 1].right(), CELL_GAP) << names[i - 1] << " and " << names[i];
    }
}

TEST(Kit, ACardShowsTheLastRecordAskedForAndIsEmptyWithoutARow) {
    DemoPlayer player;
    const auto card = Stage::game().add<DetailCard>();
    const auto& heroes = GameModel::ins().getFightHeros();
    // Two records are asked for with no frame between them, and the card must end with the second
    // one's picture. The list needs at least two heroes.
    card->showInfo(heroes[1]);
    card->showInfo(heroes[0]);
    player.step(2);
    EXPECT_THAT(picturesIn(player, *card),
                ElementsAre(DicManager::ins().getItem(heroes[0]->heroId)->pic, "redHeroCardFrame", "leadTypeIcon"));

    // A record without an id has no row in the dictionary, so just the plain frame is left.
    card->showInfo(std::make_shared<UserSoul>());
    EXPECT_THAT(picturesIn(player, *card), ElementsAre("whiteHeroCardFrame"));
}

TEST(Kit, OnlyTheHoleOfTheHintMaskLetsTouchesThrough) {
    DemoPlayer player;
    GuideMaskManager::ins().showMask({340, 500, 50, 50}, 0);
    GuideArrowManager::ins().showArrow({365, 560});
    NPCManager::ins().showNPC({200, 450}, "这是<b>仓库</b>");
    // The hole covers x from 340 to 390, so 339 is one unit outside and the tap opens nothing,
    // while 340 is its first column and the tap reaches what lies beneath.
    player.tap(339, 525);
    EXPECT_FALSE(player.find<BasePanel>());
    player.tap(340, 525);
    EXPECT_TRUE(player.find<BasePanel>());
    hideHints();
    EXPECT_FALSE(player.sees("这是仓库"));
}

} // namespace
} // namespace kordane
