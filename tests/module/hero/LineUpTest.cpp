/*
 * Drives the line-up editor and compares three views of the same line-up: the slots on the screen,
 * the heroes in the client's GameModel and the books of the test server. Dragging or choosing a
 * hero changes the slots first, and GlobalVars::embattleChanged records that something is unsaved.
 * Confirming or leaving the editor then sends saveEmbattle, whose answer the tests let through,
 * refuse or lose. Helpers turn each view into a map from position to hero id, so that the views
 * can be compared directly. Position 8 is the captain's and position 7 the partner's.
 */
#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "component/base/Navigation.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/controller/GrowthCmds.h"
#include "module/hero/controller/SaveEmbattleCmds.h"
#include "module/hero/model/EmbattleHelper.h"
#include "module/hero/views/lineup/ChooseEmbattleHeroPanel.h"
#include "module/hero/views/lineup/EmbattleFrame.h"
#include "module/hero/views/lineup/EmbattleHeroItem.h"
#include "module/hero/views/lineup/EmbattleOverViewFrame.h"
#include "module/hero/views/lineup/EmbattleSlots.h"
#include "module/hero/views/rows/HeroSelectListItemRenderer.h"
#include "platform/amf/Number.h"
#include "platform/controls/List.h"
#include "platform/core/Owner.h"
#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "support/client/HeroKeeper.h"
#include "support/client/LoseAnswer.h"

namespace kordane {

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

/// Positions with the ids of their heroes, as the server holds them.
std::map<int, Number> savedLineUp(HeroKeeper& player) {
    std::map<int, Number> places;
    for (const auto& hero : player.books().lineUp()) places[hero->position] = hero->id;
    return places;
}

// Reads the slots on the screen, unsaved changes included. The result of find is dereferenced, so
// a view with slots must be open.
std::map<int, Number> shownLineUp(const HeroKeeper& player) {
    std::map<int, Number> places;
    for (const auto& entry : embattlesOf(*player.find<EmbattleSlots>())) places[entry->position] = entry->userHeroId;
    return places;
}

// Takes the hero at position 6 out of the line-up, which leaves that slot empty. There must be a
// hero at 6 when this runs.
void restPositionSix(localserver::Player& books) {
    books.heroAt(6)->position = 0;
}

TEST(LineUp, DragsFollowTheRulesOfThePositions) {
    struct Case {
        const char* what;
        int from;
        int to;
        bool moves;
        bool warns = false;
    };
    // The cases run in order on one line-up, and what an earlier case moved stays moved. A move
    // can also warn: on the way from 5 to 6 the card passes over the partner's place, which gives
    // the warning although the drop succeeds.
    constexpr std::array CASES{Case{"onto itself", 1, 1, false},
                               Case{"the captain onto an empty slot", 8, 6, false},
                               Case{"the captain onto the partner's place", 8, 7, false},
                               Case{"a hero onto the partner's place", 1, 7, false, true},
                               Case{"into an empty slot", 5, 6, true, true}, // it crosses the partner's place
                               Case{"two heroes", 1, 2, true},
                               Case{"the captain and a hero", 8, 3, true}};
    HeroKeeper player(restPositionSix);
    player.openEditor();

    for (const Case& each : CASES) {
        SCOPED_TRACE(each.what);
        // Time passes between the cases so that a warning from the case before is gone when the
        // next one checks that there is none.
        player.skip(5s);
        player.wait(3s);
        // A successful move leaves the flag set, so it is cleared here to show what this drag
        // alone does.
        GlobalVars::ins().embattleChanged = false;
        // Both heroes are read again for each case, because earlier swaps have changed who stands
        // where. An empty slot gives an empty hero, which a move then carries back to the slot
        // where the drag began.
        const auto dragged = player.slot(each.from).getTargetHero();
        const auto other = player.slot(each.to).getTargetHero();

        const Point start = player.slot(each.from).stageBounds().centre();
        // The drop lands 50 below the centre, so a card need not be let go exactly in the middle
        // of a slot.
        player.drag(start, player.slot(each.to).stageBounds().centre() + Point{0, 50});

        EXPECT_EQ(player.slot(each.to).getTargetHero(), each.moves ? dragged : other);
        EXPECT_EQ(player.slot(each.from).getTargetHero(), each.moves ? other : dragged);
        EXPECT_EQ(GlobalVars::ins().embattleChanged, each.moves);
        EXPECT_EQ(player.sees("副队长位置无法存放忍者"), each.warns);
        EXPECT_EQ(player.all<EmbattleHeroItem>().size(), 6U) << "every card is back in a slot";
        EXPECT_FALSE(player.find<ChooseEmbattleHeroPanel>());
    }
}

TEST(LineUp, OnlyATapOnAnOwnSlotAsksForAHero) {
    HeroKeeper player;
    player.openEditor();

    // Slot 7 is the partner's place, and the tap on slot 1 comes while noClick is set. One check
    // after both taps covers them, since neither may open the chooser.
    player.tapAndSettle(player.slot(7));
    EmbattleHelper::ins().noClick = true;
    player.tapAndSettle(player.slot(1));
    EXPECT_FALSE(player.find<ChooseEmbattleHeroPanel>());

    EmbattleHelper::ins().noClick = false;
    // The finger moves 34 along each axis, about 48 in all, and stays within slot 1. That still
    // counts as a tap on the slot and not as a drag.
    player.drag({80, 300}, {114, 334});
    EXPECT_TRUE(player.find<ChooseEmbattleHeroPanel>()) << "a finger may slip a little";
}

TEST(LineUp, BeforeAFightThePartnersPlaceIsOpenAndAnotherPlayersIsOnlyShown) {
    HeroKeeper player;
    // This frame stands on the stage by itself, outside the editor. Here the captain may go to the
    // partner's place, which the editor refuses.
    const auto frame = Stage::game().addAt<EmbattleFrame>({22, 200}, false);
    int changes = 0;
    frame->listen(*frame, GameEvent::EMBATTLE_CHANGED, [&] { ++changes; });
    const auto captain = frame->getLeadPosItem().getTargetHero();
    player.dragCard(8, 7);
    EXPECT_EQ(frame->getPartnerPosItem().getTargetHero(), captain);
    EXPECT_EQ(changes, 1);
    // The first frame goes before the second view is added, so that the slots looked up by
    // position afterwards belong to the view under test.
    frame->removeFromParent();

    const auto view = Stage::game().addAt<EmbattleOverViewFrame>({22, 200});
    // The second hero is at rest and has no place in the line-up, so the view is expected to show
    // the captain alone, at position 8.
    view->showHeros({captain, GameModel::ins().getRestHeros().front()});
    std::vector<int> asked;
    view->listen(*view, GameEvent::SHOW_FRIEND_HERO_DETAIL, [&](int position) { asked.push_back(position); });
    player.dragCard(8, 1);
    player.tap(player.slot(7));
    // The drag from slot 8 moves nothing and only asks for the details of the hero there. The tap
    // on the empty slot 7 asks for nothing, which leaves a single 8.
    EXPECT_THAT(asked, ElementsAre(8));
    EXPECT_THAT(shownLineUp(player), ElementsAre(Pair(8, captain->id)));
}

TEST(LineUp, ANewcomerTakesOverTheEquipmentAndLeavingSavesUntilItSucceeds) {
    HeroKeeper player;
    player.choosePicture("equipBtnUp");
    player.goBackHome();
    player.openEditor();

    const auto old = player.slot(2).getTargetHero();
    // Kept before the exchange, because the old hero is expected to have no pieces left
    // afterwards.
    const auto worn = old->userEquips;
    player.tapAndSettle(player.slot(2));
    const auto newcomer = player.rows<HeroSelectListItemRenderer>()[0]->data();
    // The point lies in the first row of the chooser, which spans 28 to 614 across and 154 to 296
    // down. The hero read from that row just before is therefore the one chosen.
    player.tapAndSettle({320, 220});
    EXPECT_EQ(player.slot(2).getTargetHero(), newcomer);
    EXPECT_EQ(newcomer->userEquips, worn);
    EXPECT_TRUE(old->userEquips.empty());

    player.tapAndSettle(player.slot(1));
    const auto offer = player.find<List<Ref<UserHero>>>()->data();
    // The chooser goes by the unsaved line-up: the hero just replaced is on offer again, and the
    // newcomer no longer is.
    EXPECT_THAT(offer, ::testing::AllOf(::testing::Contains(old), ::testing::Not(::testing::Contains(newcomer))));
    player.closePopUps();
    EXPECT_TRUE(player.peer().calls("saveEmbattle").empty());

    const auto wanted = shownLineUp(player);
    // The refused save must leave the arrangement on the screen, so that the way home can send it
    // once more.
    player.peer().fault("saveEmbattle", "busy");
    player.choose("确定");
    EXPECT_EQ(shownLineUp(player), wanted);

    player.peer().unscript("saveEmbattle");
    player.goBackHome();
    EXPECT_EQ(savedLineUp(player), wanted);
    // The save made on leaving succeeds without the message of success.
    EXPECT_FALSE(player.sees("阵型保存成功"));
    EXPECT_FALSE(GlobalVars::ins().embattleChanged);
    EXPECT_EQ(GameModel::ins().getUserEquipById(worn[0]->id)->userHeroId, newcomer->id);
}

TEST(LineUp, AfterASaveThePiecesNameTheNewWearerThoughTheFirstLoadIsRefused) {
    struct Case {
        const char* what;
        std::function<void(ScriptedPeer&)> refuse;
    };
    const std::array CASES{Case{"a fault", [](ScriptedPeer& peer) { peer.fault("listEquips", "busy"); }},
                           Case{"a failed request", [](ScriptedPeer& peer) { peer.fail("listEquips"); }},
                           Case{"an empty answer", [](ScriptedPeer& peer) { peer.answer("listEquips", nullptr); }}};
    for (const Case& each : CASES) {
        SCOPED_TRACE(each.what);
        // Each case gets a new player, so neither the swap nor the refusal of one case reaches the
        // next.
        HeroKeeper player;
        player.choosePicture("equipBtnUp");
        player.goBackHome();
        player.openEditor();
        const auto worn = player.slot(2).getTargetHero()->userEquips;
        ASSERT_FALSE(worn.empty());
        player.tapAndSettle(player.slot(2));
        player.tapAndSettle({320, 220});
        const auto newcomer = player.slot(2).getTargetHero();

        // The refusal is set after the exchange and before the save, so that it meets the load of
        // the equipment that follows the save.
        each.refuse(player.peer());
        player.choose("确定");
        ASSERT_EQ(savedLineUp(player), shownLineUp(player));
        player.peer().unscript("listEquips");
        // Nothing is tapped in these two seconds. The client has to ask for the equipment again by
        // itself, and only that brings the new wearer into its records.
        player.wait(2s);
        for (const auto& piece : worn)
            EXPECT_EQ(GameModel::ins().getUserEquipById(piece->id)->userHeroId, newcomer->id);
    }
}

/// Where each hero of the client stands, by position.
std::map<int, Number> markedLineUp() {
    std::map<int, Number> places;
    for (const auto& hero : GameModel::ins().getAllHeros()) {
        // A hero counts only while isUsed is set. Were two marked heroes to share a position, the
        // map would keep the later one.
        if (hero->isUsed) places[hero->position] = hero->id;
    }
    return places;
}

/// The pieces that each hero wears, by hero id.
std::map<Number, std::vector<Number>> wornPieces() {
    std::map<Number, std::vector<Number>> worn;
    for (const auto& hero : GameModel::ins().getAllHeros()) {
        // A hero without pieces gets no entry at all, and the order of the pieces counts when two
        // of these maps are compared.
        for (const auto& piece : hero->userEquips) worn[hero->id].push_back(piece->id);
    }
    return worn;
}

// Both the confirmed save and the one made on leaving are refused. After that the client has to
// give up its own arrangement, the moved pieces included, and go back to what the server holds.
TEST(LineUp, ASaveOnLeavingThatTheServerDoesNotTakeLeavesTheLineUpAsTheServerHoldsIt) {
    struct Case {
        const char* what;
        std::function<void(ScriptedPeer&)> refuse;
    };
    const std::array CASES{Case{"a fault", [](ScriptedPeer& peer) { peer.fault("saveEmbattle", "busy"); }},
                           Case{"a failed request", [](ScriptedPeer& peer) { peer.fail("saveEmbattle"); }},
                           Case{"an empty answer", [](ScriptedPeer& peer) { peer.answer("saveEmbattle", nullptr); }}};
    for (const Case& each : CASES) {
        SCOPED_TRACE(each.what);
        HeroKeeper player;
        const auto held = savedLineUp(player);
        const auto worn = wornPieces();
        player.openEditor();
        player.dragCard(1, 3);
        // If the replaced hero wore nothing, the later comparison of the pieces would prove
        // nothing.
        ASSERT_FALSE(player.slot(2).getTargetHero()->userEquips.empty());
        player.tapAndSettle(player.slot(2));
        player.tapAndSettle({320, 220});
        ASSERT_NE(shownLineUp(player), held);
        ASSERT_NE(wornPieces(), worn) << "the newcomer wears the pieces of the hero that it replaced";

        // The refusal stays in force until unscript, so it meets the save on confirming as well as
        // the one on leaving.
        each.refuse(player.peer());
        player.choose("确定");
        EXPECT_TRUE(GlobalVars::ins().embattleChanged) << "leaving saves it again";
        player.goBackHome();
        ASSERT_EQ(savedLineUp(player), held);
        EXPECT_EQ(markedLineUp(), held);
        std::map<int, Number> listed;
        // The list of fighting heroes is checked apart from the marks on the heroes, since one
        // could be put back without the other.
        for (const auto& hero : GameModel::ins().getFightHeros()) listed[hero->position] = hero->id;
        EXPECT_EQ(listed, held);
        EXPECT_FALSE(GlobalVars::ins().embattleChanged);
        // The line-up is back as soon as the player is home, while the pieces are compared only
        // after the client has settled.
        player.settle();
        EXPECT_EQ(wornPieces(), worn) << "the pieces are back on the hero that the server has them on";

        player.peer().unscript("saveEmbattle");
        player.openEditor();
        EXPECT_EQ(shownLineUp(player), held);
    }
}

TEST(LineUp, ASaveWhoseAnswerIsLostIsSavedWhereTheServerHoldsIt) {
    HeroKeeper player;
    player.openEditor();
    player.dragCard(1, 3);
    const auto wanted = shownLineUp(player);
    // The server carries out the save but its answer does not reach the client, which therefore
    // has to find out what the server holds.
    loseAnswersTo(player, "saveEmbattle");
    player.choose("确定");
    ASSERT_EQ(savedLineUp(player), wanted) << "the server took it";

    std::map<int, Number> listed;
    for (const auto& hero : GameModel::ins().getFightHeros()) listed[hero->position] = hero->id;
    EXPECT_EQ(listed, wanted) << "the client holds as saved what the server holds";
    EXPECT_FALSE(GlobalVars::ins().embattleChanged);
    deliverAnswers(player);
    player.goBackHome();
    // A second call here would mean that the client still took the line-up for unsaved when it
    // left.
    EXPECT_EQ(player.peer().calls("saveEmbattle").size(), 1U) << "nothing was left to save";
    EXPECT_EQ(savedLineUp(player), wanted);
}

TEST(LineUp, AnUnsavedNewcomerKeepsItsPlaceWhoeverIsFed) {
    HeroKeeper player;
    player.openEditor();
    const auto old = player.slot(3).getTargetHero();
    player.tapAndSettle(player.slot(3));
    player.tapAndSettle({320, 220});
    const auto newcomer = player.slot(3).getTargetHero();
    const auto wanted = shownLineUp(player);
    player.peer().fault("saveEmbattle", "busy");
    player.choose("确定");

    // Feeds the captain, then the unsaved newcomer, then the hero that it replaced. The server
    // still has the replaced hero in the line-up, so each feeding could bring that older state
    // back to the screen.
    for (const auto& hero : {player.slot(8).getTargetHero(), newcomer, old}) {
        // Looked up anew in each round, because the hero used as material is gone after the
        // feeding.
        const auto material = GameModel::ins().getRestHeros().back();
        send<UpgradeHeroCmd>(hero, RefList<UserHero>{material}, Callback<>());
        player.settle();
        player.watchClip();
        // Proves that the feeding took place; otherwise an unchanged line-up would say nothing.
        ASSERT_THAT(GameModel::ins().getAllHeros(), ::testing::Not(::testing::Contains(material)));
        EXPECT_EQ(shownLineUp(player), wanted);
    }
    player.peer().unscript("saveEmbattle");
    player.choose("确定");
    EXPECT_EQ(savedLineUp(player), wanted);
    // The sizes are compared because a map by position would hide a hero too many, such as the
    // replaced one still listed beside the newcomer.
    EXPECT_EQ(GameModel::ins().getFightHeros().size(), wanted.size());
}

TEST(LineUp, LeavingTheEditorClosesItsChooserAndAHeroChosenLaterChangesNothing) {
    HeroKeeper player;
    player.openEditor();
    const auto held = savedLineUp(player);
    player.tapAndSettle(player.slot(2));
    ASSERT_TRUE(player.find<ChooseEmbattleHeroPanel>());
    // The screen changes while the chooser is open and before anything is chosen, so there is
    // nothing to save.
    changeScreen(ScreenConst::SCREEN_HOME);
    player.wait(1s); // the screens slide, and then the chooser shrinks away
    EXPECT_FALSE(player.find<ChooseEmbattleHeroPanel>());

    // What the chooser tells when a row of it is tapped, as a chooser still open could.
    EventBus::ins().dispatch(GameEvent::EMBATTLE_HERO_SELECTED, GameModel::ins().getRestHeros().front());
    player.settle();
    // The late event must leave all three alone: the marks in the model, the flag for unsaved
    // changes and the line-up on the server.
    EXPECT_EQ(markedLineUp(), held);
    EXPECT_FALSE(GlobalVars::ins().embattleChanged);
    EXPECT_EQ(savedLineUp(player), held);
}

TEST(LineUp, APlacedHeroKeepsItsSlotWhenTheHeroesComeAgainBeforeTheSave) {
    HeroKeeper player;
    player.openEditor();
    player.tapAndSettle(player.slot(3));
    player.tapAndSettle({320, 220});
    const auto wanted = shownLineUp(player);
    // Makes sure that there is an unsaved change for the reload to endanger.
    ASSERT_NE(wanted, savedLineUp(player));

    // The heroes arrive again with the server's positions, which do not include the new choice.
    // The slots must keep it, and the save must still send it.
    Resync::ins().ask(Holding::HEROES);
    player.settle();
    EXPECT_EQ(shownLineUp(player), wanted);
    player.choose("确定");
    EXPECT_EQ(savedLineUp(player), wanted);
}

// In contrast to the editor, a swap in this frame is not waiting to be saved. A reload therefore
// has to follow the server, both in undoing the swap of 1 and 3 and in emptying position 6.
TEST(LineUp, ARearrangementForOneFightLeavesTheLineUpToTheServer) {
    HeroKeeper player;
    const auto frame = Stage::game().addAt<EmbattleFrame>({22, 200}, false);
    player.dragCard(1, 3);
    frame->removeFromParent();

    player.server.edit(player.userId, restPositionSix);
    Resync::ins().ask(Holding::HEROES);
    player.settle();
    EXPECT_EQ(markedLineUp(), savedLineUp(player));
    std::map<int, Number> listed;
    for (const auto& hero : GameModel::ins().getFightHeros()) listed[hero->position] = hero->id;
    EXPECT_EQ(listed, savedLineUp(player));
}

TEST(LineUp, DuringTheGuideChoicesAndTheFirstSwapAreSavedAtOnce) {
    HeroKeeper player(restPositionSix);
    GameModel::ins().userBase()->guideStep = 3;
    Owner guide;
    std::vector<std::string_view> heard;
    const auto hear = [&](auto type) {
        // The type is captured by value, because the parameter of hear is gone by the time an
        // event arrives.
        guide.listen(EventBus::ins(), type, [&, type] { heard.push_back(type.name); });
    };
    hear(GuideEvent::SHOW_CHOOSE_HERO);
    hear(GameEvent::EMBATTLE_HERO_SELECTED);
    hear(GuideEvent::EMBATTLE_SAVED);
    hear(GuideEvent::EMBATTLE_SWITCHED);
    hear(GuideEvent::EMBATTLE_NO_CHANGE);

    player.openEditor();
    EXPECT_TRUE(fills(player.slot(1), {22, 234, 131, 163}));
    EXPECT_TRUE(fills(player.slot(8), {325, 465, 131, 172}));
    player.tapAndSettle(player.slot(1));
    EXPECT_TRUE(fills(*player.rows<HeroSelectListItemRenderer>()[0], {28, 154, 586, 142}));
    player.tapAndSettle({320, 220});
    // The exchange empties the record, so the check at the end sees only the later events. The
    // save follows the choice at once, with no tap on 确定.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("nShowCHero", "embattleHeroSelected", "embattleSaved"));

    const auto placed = GameModel::ins().getRestHeros().front();
    // Position 6 was emptied at the start, so the resting hero can be saved there without
    // replacing anyone.
    placed->position = 6;
    send<SaveEmbattleByHerosCmd>(RefList<UserHero>{placed});
    player.settle();
    EXPECT_EQ(player.slot(6).getTargetHero(), placed);

    // The first drag covers 90 and ends without a change. The second covers 148, reaches another
    // slot and swaps, and that swap is saved at once. The first of the four events heard comes
    // from the command above.
    player.drag({200, 300}, {290, 300});
    player.drag({250, 300}, {398, 300});
    player.settle();
    EXPECT_THAT(heard, ElementsAre("embattleSaved", "embatlNCg", "embattlswcd", "embattleSaved"));
    EXPECT_EQ(savedLineUp(player), shownLineUp(player));
}

} // namespace

} // namespace kordane
