/*
 * Plays the equipment pages, the hero team page and the strengthening popup through a driven
 * client, and compares what the client holds with the server's books. Many tests make the two
 * drift apart first, by losing, delaying, failing or altering an answer, and then expect them to
 * agree again. Refetched pieces arrive as new records, so a reference taken before a fetch can be
 * out of date; the tests look pieces up by id where that matters. Failures are scripted on the
 * peer before the action that meets them, and lifted when the real server should answer again.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "component/base/BasePanel.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/ScreenDataHolder.h"
#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/ItemLookup.h"
#include "foundation/vos/model/UserEquip.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSoul.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/equip/views/EquipListItemRenderer.h"
#include "module/equip/views/EquipSelectListItemRenderer.h"
#include "module/equip/views/EquipStrenPanel.h"
#include "module/equip/views/EquipStrenPropertyDetails.h"
#include "module/hero/views/team/FightHeroListItemRenderer.h"
#include "module/hero/views/team/HeroTeamDetailEquipItem.h"
#include "platform/amf/Value.h"
#include "platform/controls/List.h"
#include "platform/core/Owner.h"
#include "support/client/HeroKeeper.h"
#include "support/client/Holdings.h"
#include "support/client/LoseAnswer.h"

namespace kordane {

namespace {

using ::testing::ElementsAre;

constexpr int WEAPON = EquipTypeConst::EQUIP_TYPE_ATTACK;

// The tests tell pieces apart by their stars. They look the row up anew for each tap instead of
// keeping it.
EquipSelectListItemRenderer& rowOfStar(HeroKeeper& player, int star) {
    return player.rowWhere<EquipSelectListItemRenderer>([star](const UserEquip& piece) { return piece.star == star; });
}

TEST(Equipment, APageLoadsItsTypeOnceAndAFailedLoadIsSilent) {
    HeroKeeper player([](localserver::Player& books) { books.equips.front()->level = 999; });
    player.choosePicture("equipBtnUp");
    EXPECT_TRUE(player.sees("装备于曜凰") && player.seesPicture("maxIcon"));
    player.pressRowButton(*player.rows<EquipListItemRenderer>()[0]);
    EXPECT_FALSE(player.find<EquipStrenPanel>()) << "a piece at its cap has no button";

    // Set only after the weapons have loaded, so it strikes the clothes page alone. Selling and
    // filtering must then cope with a page that has no list.
    player.peer().fault("listEquips", "busy");
    player.choose("服 装");
    player.choose("出售");
    player.toggleFilter({1});
    EXPECT_FALSE(player.sees("busy") || player.seesLoading() || player.find<BasePanel>());

    player.choose("武 器");
    // One call for the weapons and one failed call for the clothes. Coming back to the weapons
    // must not add a third.
    EXPECT_EQ(player.peer().calls("listEquips").size(), 2U);
}

TEST(Equipment, APieceMovesFromOneHeroToAnotherWhereTheGuidePoints) {
    HeroKeeper player;
    GameModel::ins().userBase()->guideStep = 6;
    Owner guide;
    std::vector<std::string_view> heard;
    for (const auto type : {GuideEvent::SHOW_CHOOSE_EQUIP, GuideEvent::EQUIP_SELECTED}) {
        // `type` is captured by copy because the loop variable is gone by the time an event
        // arrives; `heard` is shared by reference to keep the order across both types.
        guide.listen(EventBus::ins(), type, [&, type] { heard.push_back(type.name); });
    }
    const auto captain = GameModel::ins().getFightHeros()[0];
    const auto hero = GameModel::ins().getFightHeros()[1];

    player.openTeam(1);
    const auto slot = player.all<HeroTeamDetailEquipItem>().front();
    // The fixed rectangles here and below pin the places the guide points at, so a layout change
    // that moves a control fails this test.
    EXPECT_TRUE(fills(*slot, {89, 625, 110, 110}));
    player.tapAndSettle(*slot);
    EXPECT_TRUE(fills(*player.rows<EquipSelectListItemRenderer>()[0], {28, 131, 586, 142}));
    EXPECT_TRUE(fills(player.button("装 备"), {251, 785, 136, 62}));
    EXPECT_FALSE(player.button("装 备").isEnabled());

    // The records are kept before the taps, because the checks below look at the pieces after the
    // list has closed.
    const auto passedOver = rowOfStar(player, 6).data();
    const auto taken = rowOfStar(player, 5).data();
    // The second tap must replace the first choice, not add to it; `passedOver` loses its mark.
    player.tap(rowOfStar(player, 6));
    player.tap(rowOfStar(player, 5));
    EXPECT_FALSE(passedOver->selected);
    player.choose("装 备");
    // One event for opening the choice of pieces, then one for each of the two taps on a row.
    EXPECT_THAT(heard, ElementsAre("sceqp", "equipsltd", "equipsltd"));
    EXPECT_EQ(slot->equip(), taken);
    EXPECT_TRUE(player.sees("+" + std::to_string(taken->equipValue)));
    // The piece of five stars was the captain's, so putting it on the second hero must strip the
    // captain.
    EXPECT_FALSE(ArrayUtil::findBy(captain->userEquips, &UserEquip::equipType, WEAPON));

    // First for itself, then for another.
    for (const int star : {5, 6}) {
        player.tapAndSettle(*slot);
        player.choose("更换");
        player.tap(rowOfStar(player, star));
        player.choose("装 备");
        // The new weapon takes the place of the old one; a count of four would mean that the old
        // one stayed on.
        EXPECT_EQ(hero->userEquips.size(), 3U);
        EXPECT_EQ(slot->equip()->star, star);
        // With 5 the hero changes the piece for itself, which must stay in use. With 6 another
        // weapon takes over, and the first must be marked as free.
        EXPECT_EQ(taken->isUsed != 0, star == 5);
    }
}

TEST(Equipment, APieceComesOffItsRealWearerThoughItsRecordNamesTheHeroReplaced) {
    HeroKeeper player;
    // The weapons have to be in the client before the hand-over, or there would be no old records
    // to mislead it.
    send<GetUserEquipByTypeCmd>(WEAPON);
    player.settle();
    player.peer().fault("listEquips", "busy"); // so that the load after the hand-over leaves the old records
    // In the editor the hero at place 8 is exchanged for the one tapped at this point, who takes
    // over the equipment.
    player.openEditor();
    player.tapAndSettle(player.slot(8));
    player.tapAndSettle({320, 220});
    player.goBackHome();
    const auto newcomer = GameModel::ins().getFightHeros()[0];
    ASSERT_TRUE(ArrayUtil::findBy(newcomer->userEquips, &UserEquip::equipType, WEAPON));

    player.openTeam(1);
    player.tapAndSettle(HeroKeeper::WEAPON_SLOT);
    // The premise of the test: the record still names somebody other than the hero who wears the
    // piece.
    ASSERT_NE(rowOfStar(player, 5).data()->userHeroId, newcomer->id);
    player.tap(rowOfStar(player, 5));
    player.choose("装 备");
    // Passes only if the piece is taken off the hero who really has it on; going by the record's
    // `userHeroId` would leave it on the newcomer as well.
    EXPECT_FALSE(ArrayUtil::findBy(newcomer->userEquips, &UserEquip::equipType, WEAPON));
}

TEST(Equipment, APutOnWhoseAnswerWasLostLeavesTheNextOneToFreeWhatTheHeroWoreByThen) {
    HeroKeeper player;
    send<GetUserEquipByTypeCmd>(WEAPON);
    player.settle();
    player.openTeam(1);
    const auto hero = ScreenDataHolder::ins().selectedUserHero;
    player.tapAndSettle(HeroKeeper::WEAPON_SLOT);
    const auto first = rowOfStar(player, 5).data();
    const auto second = rowOfStar(player, 6).data();
    player.tap(rowOfStar(player, 5));
    // The server still carries out the call, but the client never hears of it. The answers flow
    // again from `deliverAnswers` on, and the wait gives the client time to fetch what really
    // happened.
    loseAnswersTo(player, "equip");
    player.choose("装 备");
    deliverAnswers(player);
    player.wait(2s);
    ASSERT_EQ(GameModel::ins().getUserEquipById(first->id)->userHeroId, hero->id) << "the server put it on";

    // The choice of pieces is still open after the lost answer, so the second piece is picked
    // without opening it again.
    player.tap(rowOfStar(player, 6));
    player.choose("装 备");
    // Looks the piece up in the model by id each time, since `first` and `second` may be records
    // from before the fetch.
    const auto worn = [](Number id) { return GameModel::ins().getUserEquipById(id)->userHeroId; };
    EXPECT_EQ(worn(second->id), hero->id);
    // A wearer of 0 means that nobody wears the piece. The client must free the first piece
    // although it never got the answer that put it on.
    EXPECT_EQ(worn(first->id), 0) << "the server took it off";
    EXPECT_EQ(ArrayUtil::findBy(hero->userEquips, &UserEquip::equipType, WEAPON)->id, second->id);
}

// The wearers must be right whether the pages existed before the hand-over, and so have to be
// refreshed, or are made only after it from lists already loaded.
TEST(Equipment, AfterAHandOverEachPageNamesTheWearerThatTheServerHolds) {
    for (const bool pagesMade : {false, true}) {
        SCOPED_TRACE(pagesMade ? "the pages were made before" : "the lists were loaded without a page");
        HeroKeeper player;
        const std::vector<std::string> tabs = {"武 器", "服 装", "护 额"};
        if (pagesMade) {
            player.choosePicture("equipBtnUp");
            for (const auto& tab : tabs) player.choose(tab);
            player.goBackHome();
        } else {
            for (int type = 1; type <= 3; ++type) send<GetUserEquipByTypeCmd>(type);
            player.settle();
        }

        player.openEditor();
        player.tapAndSettle(player.slot(8));
        player.tapAndSettle({320, 220});
        player.goBackHome();
        const auto newcomer = GameModel::ins().getFightHeros()[0];
        // The newcomer must have taken over one piece of each type, or the loop below would have
        // no wearer to look for on some page.
        ASSERT_EQ(newcomer->userEquips.size(), 3U);

        // Taken after the hand-over, so that it holds the server's final word on who wears what.
        const localserver::Player books = player.books();
        player.choosePicture("equipBtnUp");
        for (int type = 1; type <= 3; ++type) {
            // Types count from 1 and tabs from 0: type 3 is tabs[2].
            player.choose(tabs[static_cast<size_t>(type - 1)]);
            EXPECT_TRUE(player.sees("装备于" + heroName(newcomer->heroId))) << player.describe();
            for (const auto& piece : *GameModel::ins().equips(type)) {
                const auto held = ArrayUtil::findBy(books.equips, &localserver::OwnedEquip::id, piece->id);
                ASSERT_TRUE(held);
                EXPECT_EQ(numberText(piece->userHeroId), numberText(held->wearerId)) << numberText(piece->id);
            }
        }
    }
}

TEST(Equipment, StrengtheningChargesThePriceShownAndTellsOfAVipBonus) {
    // This much bought makes the player a VIP, whose picture is looked for after the
    // strengthening.
    HeroKeeper player([](localserver::Player& books) { books.crystalsBought = 300; });
    player.openTeam(0);
    const auto piece = player.all<HeroTeamDetailEquipItem>().front()->equip();
    player.tapAndSettle(HeroKeeper::WEAPON_SLOT);
    player.choose("强化");

    // Worked out before the strengthening, because the record it reads changes with the answer.
    const std::string promised = strenValueText(*piece);
    // Three levels at once, as the server gives them.
    player.peer().alter("strenEquip", [](amf::Value& answer) {
        const auto piece = answer.record<UserEquip>();
        piece->levelUpRate = 3;
        // The server itself raises the piece by one level, from 10 to 11, and these two more give
        // the Lv13 expected below. Only the answer is altered, so the books still hold 11.
        piece->level += 2;
    });
    player.choose("强化");
    EXPECT_TRUE(player.sees("强化成功! " + promised) && player.sees("暴增3倍,连升3级") && player.sees("Lv13"))
        << player.describe();
    EXPECT_TRUE(player.seesPicture("vip2"));
    EXPECT_EQ(player.gold(), player.books().gold);

    // Replaces the earlier alteration, so this answer brings no tripled rate and the text for it
    // must be gone. At the cap the button has to be disabled.
    player.peer().alter("strenEquip", [](amf::Value& answer) { answer.record<UserEquip>()->level = 999; });
    player.choose("强化");
    EXPECT_TRUE(player.sees("等级:999 (MAX)") && player.sees("Lv999(MAX)"));
    EXPECT_FALSE(player.sees("暴增") || player.button("强化").isEnabled());
}

/// The equipment screen at its first piece, with the strengthening popup open.
struct Strengthener : HeroKeeper {
    // `at` throws if the list is empty, so a page without pieces fails here and not in the middle
    // of a test.
    Strengthener() {
        choosePicture("equipBtnUp");
        pressRowButton(*rows<EquipListItemRenderer>().at(0));
    }

    void strengthen() {
        choose("强化");
        settle();
    }
};

TEST(Equipment, AStrengtheningFromARecordThatWasFetchedAnewChargesTheServersPrice) {
    Strengthener player;
    ASSERT_TRUE(player.find<EquipStrenPanel>());
    // The strengthening reaches the server and is charged there; only its answer is lost, so the
    // client has to learn the new gold and level from the fetches that follow.
    loseAnswersTo(player, "strenEquip");
    player.strengthen();
    deliverAnswers(player);
    player.waitUntil([] { return !Resync::ins().settling(); });
    ASSERT_EQ(player.gold(), player.books().gold) << "the lost strengthening is the server's";

    // The popup holds the record of before, and the list the one that came since.
    ASSERT_TRUE(player.find<EquipStrenPanel>());
    // Read after the two sides agree again, so that the fall in the server's gold below can only
    // come from the second strengthening.
    const int gold = player.gold();
    player.strengthen();
    player.waitUntil([] { return !Resync::ins().settling(); });
    // Without this check the test would also pass if the second strengthening had been refused and
    // nobody had paid.
    EXPECT_LT(player.books().gold, gold);
    EXPECT_EQ(player.gold(), player.books().gold);
}

TEST(Equipment, AStrengtheningSentWhileThePiecesAreAskedForAgainEndsWithTheServersGold) {
    Strengthener player;
    loseAnswersTo(player, "strenEquip");
    // Keeps the fetch after the lost answer from succeeding, so the client is still settling when
    // the second strengthening is sent.
    player.peer().fail("listEquips");
    player.strengthen();
    deliverAnswers(player);
    player.settle();
    ASSERT_TRUE(Resync::ins().settling()) << "the pieces are asked for again";

    player.strengthen();
    // From here the fetch can succeed and the settling can end. By then the server has charged
    // twice, and the client's gold must reflect both.
    player.peer().unscript("listEquips");
    player.waitUntil([] { return !Resync::ins().settling(); });
    EXPECT_EQ(player.gold(), player.books().gold);
}

TEST(Equipment, AStrengtheningThatTheServerDoesAfterAnsweringTheFetchesThatFollowedIsHeldSoonAndPricedAsItIs) {
    Strengthener player;
    // Null when the popup is not open, so the one assertion below covers both the popup and the
    // piece.
    const auto piece = player.find<EquipStrenPanel>() ? GameModel::ins().weapons()->front() : nullptr;
    ASSERT_TRUE(piece);
    const int levelBefore = piece->level;
    // Holds the call back instead of losing it: the server has done nothing yet when the fetches
    // come, and so answers them with the old level.
    player.peer().defer("strenEquip");
    player.strengthen();
    player.waitUntil([] { return !Resync::ins().settling(); });
    ASSERT_EQ(piece->level, levelBefore) << "the fetches came before the deed";

    // The server was held up, and strengthens the piece only now.
    player.peer().carryOut();
    // No answer tells the client of the late deed, so it must find out by looking again. The wait
    // is a second longer than the longest pause between looks.
    player.wait(Resync::LONGEST_LOOK + 1s);
    player.settle();
    const auto held = ArrayUtil::findBy(player.books().equips, &localserver::OwnedEquip::id, piece->id);
    ASSERT_TRUE(held);
    // Searched by id in the current list, since `piece` may be a record that a later fetch has
    // replaced.
    const auto shown = ArrayUtil::findBy(*GameModel::ins().weapons(), &UserEquip::id, piece->id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->level, held->level) << "the late strengthening is not held";
    EXPECT_EQ(player.gold(), player.books().gold);
    EXPECT_TRUE(holdsAsServer(player));

    // The popup prices the level that the server holds, and the next strengthening takes what it showed.
    EXPECT_TRUE(player.sees("等级:" + std::to_string(held->level) + "->" + std::to_string(held->level + 1)))
        << player.describe();
    const std::string promised = strenValueText(*shown);
    // Price and promise are read before the next strengthening and compared after it, so the popup
    // must have priced the refreshed record and not the old one.
    const int price = shown->nextMoney;
    const int gold = player.gold();
    player.peer().unscript("strenEquip");
    player.strengthen();
    player.waitUntil([] { return !Resync::ins().settling(); });
    EXPECT_EQ(player.gold(), player.books().gold);
    EXPECT_EQ(gold - player.gold(), price);
    EXPECT_TRUE(player.sees("强化成功! " + promised)) << player.describe();
}

TEST(Equipment, ThePageKeepsItsPlaceThroughAStrengthening) {
    HeroKeeper player;
    player.choosePicture("equipBtnUp");
    // Reaching the piece of six stars has to scroll the list. The check below makes sure of it,
    // since a list still at 0 would prove nothing.
    const auto& row = player.rowWhere<EquipListItemRenderer>([](const UserEquip& piece) { return piece.star == 6; });
    const auto list = player.find<List<Ref<UserEquip>>>();
    const double place = list->scrollPosition();
    ASSERT_GT(place, 0);

    player.pressRowButton(row);
    player.choose("强化");
    player.closePopUps();
    // Compared exactly: the list must keep its position through the strengthening, not return near
    // it.
    EXPECT_EQ(list->scrollPosition(), place);
    EXPECT_TRUE(player.sees("Lv2")) << player.describe();
}

TEST(Equipment, OnlySparePiecesAreSoldAndRareOnesWithAWarning) {
    HeroKeeper player;
    player.choosePicture("equipBtnUp");
    const int goldBefore = player.gold();
    player.choose("出售");
    // Worn pieces are left out of the sale, so only the four spare weapons are listed.
    EXPECT_EQ(player.find<List<Ref<UserEquip>>>()->data().size(), 4U);

    // The piece of four stars among the three is what brings up the warning.
    for (const int star : {1, 2, 4}) player.tap(rowOfStar(player, star));
    player.choose("出售");
    EXPECT_TRUE(player.sees("4星级及以上的装备"));
    player.choose("取消");

    // A second tap takes the piece back out, leaving those of one and two stars. The filter then
    // hides one of these, yet the count must stay at two.
    player.tap(rowOfStar(player, 4));
    player.toggleFilter({1});
    player.choose("出售");
    EXPECT_TRUE(player.sees("你选择了2件装备")) << "a piece that the filter hides stays chosen";
    player.choose("确定");
    EXPECT_TRUE(player.sees("出售成功!获得金币 " + std::to_string(player.books().gold - goldBefore)));
    EXPECT_FALSE(player.find<BasePanel>());
    EXPECT_EQ(player.find<List<Ref<UserEquip>>>()->data().size(), 4U);
}

TEST(Equipment, AnEmptyOrForeignAnswerLeavesThePiecesAsTheServerHoldsThem) {
    HeroKeeper player;
    player.choosePicture("equipBtnUp");
    const auto piece = GameModel::ins().weapons()->front();
    const auto wearer = GameModel::ins().getFightHeroById(piece->userHeroId);
    // Somebody other than the wearer is selected, so a client that took the answer for a success
    // would move the piece and change the state compared.
    ScreenDataHolder::ins().selectedUserHero = GameModel::ins().getFightHeros()[1];
    // The server is asked again for the pieces, which come as new records.
    const auto pieces = [](const RefList<UserEquip>& held) {
        std::vector<std::tuple<Number, int, Number>> described;
        for (const auto& each : held) described.emplace_back(each->id, each->level, each->userHeroId);
        return described;
    };
    const auto state = [&] {
        return std::tuple(player.gold(), pieces(*GameModel::ins().weapons()), pieces(wearer->userEquips));
    };
    const auto before = state();
    Owner caller;
    // These callbacks run only on success, so a call to either fails the test.
    const auto unexpected = caller.owned([] { ADD_FAILURE() << "reported as a success"; });
    const auto unexpectedStrengthening = caller.owned([](bool) { ADD_FAILURE() << "reported as a success"; });

    // First no value at all, then a record of the wrong type. The scripted answers stand in for
    // the server's, so its books do not change and `before` holds for both rounds.
    for (const amf::Value& answer : {amf::Value(), amf::Value(UserSoul{})}) {
        for (const char* operation : {"equip", "strenEquip", "sellEquip"}) player.peer().answer(operation, answer);
        send<PutOnEquipCmd>(piece, unexpected);
        send<StrenEquipCmd>(piece, unexpectedStrengthening);
        send<SellEquipCmd>(RefList<UserEquip>{piece}, WEAPON, unexpected);
        player.settle();
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(player.seesLoading());
    }
}

TEST(HeroTeam, FollowsTheHandedOverHeroAndTheSavedLineUp) {
    HeroKeeper player;
    // A copy of the order before the drag, by which the last check can name the hero who moved.
    const RefList<UserHero> lineUp = GameModel::ins().getFightHeros();
    const auto shows = [&](const Ref<UserHero>& hero) {
        return ScreenDataHolder::ins().selectedUserHero == hero && player.sees(heroName(hero->heroId));
    };

    player.openEditor();
    player.choose("查看卡牌");
    EXPECT_TRUE(shows(lineUp[0]));
    player.tap(*player.rows<FightHeroListItemRenderer>()[3]);
    EXPECT_TRUE(shows(lineUp[3]));
    player.goBackHome();
    player.openTeam(1);
    EXPECT_TRUE(shows(lineUp[1]));

    player.choose("编队");
    // The two cards change places, so the hero from index 2 now stands where the selected one
    // stood. The team page must follow the place and not keep the old hero.
    player.dragCard(1, 2);
    player.choose("查看卡牌");
    player.settle();
    EXPECT_TRUE(shows(lineUp[2])) << "the hero that now stands at the same place";
}

} // namespace

} // namespace kordane
