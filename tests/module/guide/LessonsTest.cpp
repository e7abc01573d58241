/*
 * Plays the new player's guide on a simulated client against a local server, then compares three
 * things: the step the client is on, the calls it sent and what the server's books hold. Most
 * tests put a player at a chosen step, let the client arrive, and follow the hints until a
 * condition or a step is reached. Trouble is scripted on the client's peer per operation and stays
 * in force until it is lifted or replaced, so the order of scripting, following and unscripting
 * decides which call is hit. The step is read from shared client state rather than from one Pupil,
 * while recorded calls belong to the Pupil whose peer made them.
 */
#include <optional>
#include <random>
#include <tuple>

#include <gmock/gmock.h>

#include "component/base/PopUp.h"
#include "component/hint/GuideNPC.h"
#include "component/hint/MaskSprite.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/vos/model/UserBase.h"
#include "module/dailylogin/views/DailyLoginPanel.h"
#include "module/shadowroad/views/PveGatesContainer.h"
#include "platform/display/Stage.h"
#include "support/client/Holdings.h"
#include "support/client/LoseAnswer.h"
#include "support/client/Pupil.h"

namespace kordane {

namespace {

// Step 8 is the last and 0 means that the guide is over, so the count wraps there: 7 gives 8, and
// 8 gives 0.
int stepAfter(int step) {
    return step == 8 ? 0 : step + 1;
}

TEST(GuideJourney, LeadsANewPlayerThroughEveryStep) {
    World world;
    Pupil player(world);
    player.tap(Pupil::THUMB); // quick enter
    player.enterGame();
    player.skipStory();
    player.tap(Pupil::THUMB);
    player.settle();
    player.tap(Pupil::THUMB);
    player.settle();

    // The back key is pressed before every move, and must change nothing.
    bool greetedForTheDay = false;
    // The predicate does the checking between moves. It returns before its checks once the step is
    // 0, since the daily greeting has been seen by then and would otherwise demand step 8. The
    // greeting flag is never reset, so a panel that opened during an earlier step fails the test
    // even if it closes again.
    player.followUntil([&] {
        if (Pupil::guideStep() == 0) return true;
        if (player.find<DailyLoginPanel>()) greetedForTheDay = true;
        EXPECT_TRUE(!greetedForTheDay || Pupil::guideStep() == 8);
        EXPECT_FALSE(player.sees("跳过这一步"));
        player.backKey();
        return false;
    });

    // The argument of a save names the step being finished, not the one to come: the last save
    // carries 8, yet the books end at 0. A step saved twice or out of order breaks the exact
    // match.
    std::vector<int> saved;
    for (const auto& call : player.peer().calls("saveGuideStep")) saved.push_back(call.args.at(0).toInt());
    EXPECT_THAT(saved, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(world.server.calls(), testing::Each(testing::EndsWith(" ok")));
    EXPECT_TRUE(greetedForTheDay);
    EXPECT_FALSE(player.isGuided());
    EXPECT_FALSE(GlobalVars::ins().isNewGuy);

    localserver::Player books = world.server.player(toInt(GameModel::ins().userBase()->userId));
    EXPECT_EQ(books.guideStep, 0);
    // These figures show that the lessons were carried out and not merely stepped past: a full
    // line-up, one gate won, the first hero fed, and the first piece of equipment worn by the hero
    // at position 1.
    EXPECT_EQ(books.lineUp().size(), 7u);
    EXPECT_EQ(books.gateWins, 1);
    EXPECT_GT(books.heroes.front()->level, 1);
    EXPECT_EQ(books.equips.front()->wearerId, books.heroAt(1)->id);
    EXPECT_EQ(books.heroes.size(), 11u); // the starter, ten gifts and a recruit, less the one eaten
}

TEST(GuideJourney, SurvivesARestartAtTheStartAndInTheMiddleOfEveryStep) {
    World world;
    const int userId = world.server.addAccount();
    // The temporary client is gone at the end of the statement, so this is a visit that ends as
    // soon as the player has arrived.
    Pupil(world).arrive();
    // The first run stops short of the last tap and the second makes it. With the save held in
    // both, the server's step cannot move on through them, and only what the other calls did is
    // kept.
    for (const bool created : {false, true}) {
        Pupil player(world);
        player.peer().hold("saveGuideStep");
        player.arrive();
        player.skipStory();
        player.tap(Pupil::THUMB);
        player.settle();
        if (created) player.tap(Pupil::THUMB);
        player.settle();
    }
    {
        // The peer is new with this client, so an empty list means that this arrival created no
        // user: the one from the run before was found again.
        Pupil player(world);
        player.arrive();
        EXPECT_THAT(player.peer().calls("createUser"), testing::IsEmpty());
        EXPECT_TRUE(player.sees("焰绪已经决定")) << player.describe();
    }

    // Two clients visit each step. The first is dropped in the middle with its save held, and the
    // second resumes from what the server kept and finishes. At step 4, for instance, the first
    // stops after the fight, and the second finds either step 4 or, as the fight is already done,
    // step 5.
    for (int step = 2; step <= 8; ++step) {
        SCOPED_TRACE(step);
        for (const bool finishes : {false, true}) {
            Pupil player(world);
            player.arrive();
            // A step whose deed the run before has done goes on as after it.
            if (finishes && step >= 4 && Pupil::guideStep() == stepAfter(step)) continue;
            ASSERT_EQ(Pupil::guideStep(), step);
            // The middle: after the first call that changes the books, or on the last screen.
            const auto halfDone = [&] {
                // The list of gates is also fetched in step 4, before the fight, where it would
                // end the run too early. It therefore counts only in step 8.
                return std::ranges::any_of(std::array{"saveEmbattle", "fightPveGateV2", "compoundHero", "equip",
                                                      "selectedHerosAwardItem", "listPves"},
                                           [&](const std::string& operation) {
                                               return (operation != "listPves" || step == 8) &&
                                                      !player.peer().calls(operation).empty();
                                           });
            };
            if (finishes) {
                player.followToStep(stepAfter(step));
            } else {
                // Holding the save lets the deed reach the books while the step does not, which is
                // the state that the next client must cope with.
                player.peer().hold("saveGuideStep");
                player.followUntil(halfDone);
                player.settle();
            }
        }
    }
    EXPECT_EQ(world.server.player(userId).guideStep, 0);
}

TEST(GuideJourney, ARestlessFingerNeverLeavesTheGuideStuck) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        World world;
        world.server.addPlayerAtGuideStep(2);
        Pupil player(world);
        player.arrive();
        // The generator is seeded with the loop's number, so the same draws come again and a
        // failing seed can be replayed.
        std::mt19937 dice(seed);
        // Picks a point by hundredths from 0 to 99, so the right and bottom edges are never hit:
        // across a width of 640 the largest offset is 633.6. The braces fix the order of the
        // draws, x before y.
        const auto within = [&](const Rect& area) {
            return Point{area.x + area.width * (dice() % 100) / 100, area.y + area.height * (dice() % 100) / 100};
        };
        // It drums on the hole while screens slide and popups swell, and on everything that no mask covers.
        for (int touch = 0; touch < 3000 && Pupil::guideStep() > 0 && Pupil::guideStep() < 8; ++touch) {
            const auto mask = player.find<MaskSprite>();
            // Probes the bottom left corner of the 640 by 960 stage. If the mask is what a touch
            // there would hit, touches elsewhere are blocked and the finger keeps to the hole;
            // otherwise it roams over the whole stage.
            const bool masked = mask && mask->contains(*Stage::game().hitTest({0.5, 959}));
            const Rect area = masked ? mask->hole() : Rect{0, 0, 640, 960};
            // One touch in five is a drag between two points and the rest are taps. The draw after
            // it, 0 to 11, varies how far the client runs before the next touch.
            dice() % 5 == 0 ? player.drag(within(area), within(area)) : player.tap(within(area));
            player.step(static_cast<int>(dice() % 12));
        }
        // Wherever it has left the guide, the hints still lead to the end.
        player.followToStep(0);
        EXPECT_FALSE(player.isGuided());
    }
}

TEST(Guide, ADrawWhoseAnswerIsLostIsNotMadeAgainAndTheLessonGoesOn) {
    World world;
    const int userId = world.server.addPlayerAtGuideStep(7);
    Pupil player(world);
    player.arrive();
    // Read before the draw, because the lesson's draw must leave the balance as it was, on the
    // server and on the client alike.
    const int crystals = world.server.player(userId).crystals;
    loseAnswersTo(player, "selectedHerosAwardItem");
    player.followUntil([&] { return !player.peer().calls("selectedHerosAwardItem").empty(); });
    deliverAnswers(player);
    player.followToStep(8);
    EXPECT_EQ(player.peer().calls("selectedHerosAwardItem").size(), 1U) << "the player is not led to pay twice";
    EXPECT_EQ(world.server.player(userId).crystals, crystals);
    EXPECT_EQ(GameModel::ins().userBase()->gameMoney, crystals);
    // The answer that would have brought the new hero was lost, so equal counts show that the
    // client learned of it in another way.
    EXPECT_EQ(GameModel::ins().getAllHeros().size(), world.server.player(userId).heroes.size());
}

TEST(Guide, AnUpgradeWhoseAnswerIsLostIsNotMadeAgainAndTheLessonGoesOn) {
    World world;
    const int userId = world.server.addPlayerAtGuideStep(5);
    Pupil player(world);
    player.arrive();
    const size_t heroes = world.server.player(userId).heroes.size();
    // Turned away first, so that the panel is still open when the call is carried out.
    player.peer().fail("compoundHero");
    player.followUntil([&] { return player.peer().calls("compoundHero").size() == 1; });
    // The failure is lifted before the loss is scripted, so that the second call reaches the
    // server. The count of 2 further down is thus one call turned away and one carried out, and
    // only the latter eats a hero.
    player.peer().unscript("compoundHero");
    loseAnswersTo(player, "compoundHero");
    player.followUntil([&] { return player.peer().calls("compoundHero").size() == 2; });
    deliverAnswers(player);
    player.followToStep(6);
    EXPECT_EQ(player.peer().calls("compoundHero").size(), 2U) << "the eaten material is not offered again";
    EXPECT_EQ(world.server.player(userId).heroes.size(), heroes - 1);
    EXPECT_EQ(GameModel::ins().getAllHeros().size(), heroes - 1);
}

/// A step, and the operation in it that is to fail.
struct Mishap {
    int step;
    const char* operation;
    size_t spared = 0;    ///< calls that succeed first
    bool refused = false; ///< by the server, which has done nothing, rather than lost on the way
};

class GuideMishap : public testing::TestWithParam<Mishap> {};

TEST_P(GuideMishap, ThePlayerIsLedToTryAgain) {
    const auto [step, operation, spared, refused] = GetParam();
    World world;
    const int userId = world.server.addPlayerAtGuideStep(step);
    Pupil player(world);
    player.arrive();
    const auto calls = [&] { return player.peer().calls(GetParam().operation).size(); };

    // With nothing spared this holds at once and the trouble starts right after arrival. With {3,
    // "saveEmbattle", 1, true} one save passes, the second and third are refused while the step
    // stays 3, and at least a fourth must follow once the script is lifted.
    player.followUntil([&] { return calls() == GetParam().spared; });
    if (refused) {
        // The server did nothing, so the player is asked to send it again, and sees nothing as done meanwhile.
        player.peer().fault(operation, "E:服务器忙");
        player.followUntil([&] { return calls() == GetParam().spared + 1; });
        player.settle();
        EXPECT_TRUE(player.sees("消息没能送到岚冠府")) << player.describe();
        // The refused cases are both line-up saves, so the client may differ from the books in the
        // line-up alone.
        EXPECT_TRUE(holdsAsServer(player, world.server, userId, {.lineUpUnsaved = true}));
    } else {
        player.peer().fail(operation);
    }
    player.followUntil([&] { return calls() == GetParam().spared + 2; });
    EXPECT_EQ(Pupil::guideStep(), step);

    player.peer().unscript(operation);
    player.followToStep(stepAfter(step));
    // More than the spared calls and the two failures, which proves that the step ended through a
    // further attempt and not by being skipped.
    EXPECT_GT(calls(), spared + 2);
    if (step == 3) EXPECT_EQ(world.server.player(userId).lineUp().size(), 7u);
    if (step == 8) EXPECT_FALSE(player.isGuided());
    player.settle();
    EXPECT_TRUE(holdsAsServer(player, world.server, userId));
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideMishap,
                         testing::Values(Mishap{2, "saveEmbattle"}, Mishap{3, "saveEmbattle"},
                                         Mishap{3, "saveEmbattle", 1}, Mishap{3, "saveEmbattle", 2},
                                         Mishap{2, "saveEmbattle", 0, true}, Mishap{3, "saveEmbattle", 1, true},
                                         Mishap{4, "fightPveGateV2"}, Mishap{5, "compoundHero"}, Mishap{6, "equip"},
                                         Mishap{7, "selectedHerosAwardItem"}, Mishap{5, "saveGuideStep"},
                                         Mishap{8, "saveGuideStep"}),
                         [](const auto& each) {
                             // Test names must be unique within the suite. Two cases share step 3,
                             // the operation and one spared call, and only the suffix tells them
                             // apart: "saveEmbattle3_1" and "saveEmbattle3_1_refused".
                             return each.param.operation + std::to_string(each.param.step) + "_" +
                                    std::to_string(each.param.spared) + (each.param.refused ? "_refused" : "");
                         });

/// How much of the hole of the hint on show its speaker covers, as a share of the hole.
double holeHiddenBySpeaker(const Pupil& player) {
    const auto speaker = player.find<GuideNPC>();
    const std::optional<Rect> hole = player.hole();
    constexpr double TOO_SMALL_TO_SEE = 100;
    // Without a speaker or a hole nothing can be hidden. The size limit also keeps a hole of no
    // area out of the division at the end.
    if (!speaker || !hole || hole->width * hole->height < TOO_SMALL_TO_SEE) return 0;
    // The figure and the bubble, which lie side by side; the text's box may reach beyond the bubble where the text
    // does not.
    double hidden = 0;
    for (const auto& part : speaker->children()) {
        const Rect covered = part->stageBounds().intersection(*hole);
        if (!std::dynamic_pointer_cast<RichText>(part) && !covered.empty()) hidden += covered.width * covered.height;
    }
    // Adding the parts is right only while they do not overlap each other. For a hole of 140 by
    // 60, a covered patch of 21 by 20 gives 420 / 8400 = 0.05, which is just within the limit used
    // below.
    return hidden / (hole->width * hole->height);
}

TEST(Guide, NoSpeakerHidesWhatItsHintLeadsTo) {
    // A figure's head may touch the edge of a list row above it, no more.
    constexpr double AT_MOST = 0.05;

    World world;
    world.server.addPlayerAtGuideStep(2);
    Pupil player(world);
    // Turns the answer to a fight into a defeat, so that the hints of the defeat screen are
    // measured as well.
    player.peer().alter("fightPveGateV2", [](amf::Value& record) { record.set("winside", 2).set("star", -1); });
    player.arrive();
    int hints = 0;
    bool lost = false;
    for (; player.awaitHint(); ++hints) {
        // Ends the test if the hints go round in circles, as they would if the fight were lost
        // again and again.
        ASSERT_LT(hints, 80);
        EXPECT_LE(holeHiddenBySpeaker(player), AT_MOST) << "step " << Pupil::guideStep() << ": " << player.describe();
        if (player.sees("胜败乃忍家常事")) {
            lost = true;
            // From here on fights keep the server's own result, so the guide can get past the
            // gate.
            player.peer().unscript("fightPveGateV2");
        }
        player.obey();
    }
    EXPECT_EQ(Pupil::guideStep(), 0);
    EXPECT_TRUE(lost);
    // Guards against a loop that stopped early and so measured hardly anything.
    EXPECT_GT(hints, 30);
}

TEST(Guide, ALostFightLeadsBackToTheGate) {
    World world;
    world.server.addPlayerAtGuideStep(4);
    Pupil player(world);
    player.peer().alter("fightPveGateV2", [](amf::Value& record) { record.set("winside", 2).set("star", -1); });
    player.arrive();
    player.followUntil([&] { return player.sees("胜败乃忍家常事"); });

    player.peer().unscript("fightPveGateV2");
    player.followToStep(5);
    EXPECT_EQ(player.peer().calls("fightPveGateV2").size(), 2u);
}

TEST(Guide, TheGatesStayUnderTheHintThatPointsAtOne) {
    World world;
    world.server.addPlayerAtGuideStep(4);
    Pupil player(world);
    player.arrive();
    // All three are needed: the gates may be on the stage before the hint is, and a hole alone may
    // belong to another hint.
    player.followUntil([&] { return player.find<PveGatesContainer>() && player.hole() && player.sees("试炼"); });
    const Rect hole = *player.hole();
    const auto gates = player.find<PveGatesContainer>();

    // A finger that lands on the hint's button and slides off moves nothing, neither does the wheel.
    const Point button = hole.centre();
    // A drag of 300 upwards would scroll a free list; it starts on the button because the mask
    // lets touches through there.
    player.drag(button, {button.x, button.y - 300});
    player.wheel(button, -5);
    player.settle();
    EXPECT_EQ(gates->scrollPosition(), 0);
    EXPECT_EQ(player.hole(), hole);
    player.followToStep(5);
}

TEST(Guide, AResumedStepWhoseWorkIsDoneCanBeFinished) {
    for (const int step : {2, 3, 5, 6, 7}) {
        SCOPED_TRACE(step);
        // The books are those of the next step, so the server undoes nothing of this one.
        World world;
        const int userId = world.server.addPlayerAtGuideStep(step + 1);
        // A copy of the books as they stand before login, put back below once the server has
        // answered.
        const localserver::Player done = world.server.player(userId);
        Pupil player(world);
        // Runs when the login is answered. It sets the step back both in the client's record and
        // in the books, so the two agree on a step whose work is already done. Altering one side
        // alone would leave them at odds from the start.
        player.peer().alter("init", [&](amf::Value& answer) {
            const auto user = answer["userBase"].record<UserBase>();
            user->guideStep = step;
            answer.set("userBase", user);
            world.server.edit(userId, [&](localserver::Player& books) {
                books = done;
                books.guideStep = step;
                // Drops the heroes outside the line-up, so step 5, for one, resumes with no spare
                // card to feed.
                if (step == 2 || step == 5)
                    std::erase_if(books.heroes, [](const auto& hero) { return hero->position == 0; });
            });
        });
        player.arrive();
        player.followToStep(step + 1);
        for (const char* repeated : {"compoundHero", "equip"})
            EXPECT_THAT(player.peer().calls(repeated), testing::IsEmpty());
    }
}

TEST(Guide, AListThatFailsToComeLeadsToTryTheStepAgain) {
    // Within this test the enum hides the struct of the same name above.
    enum Mishap : uint8_t { FAULT, EMPTY, WITHOUT_LIST };
    // The list under the hint, the call of the lesson that needs it, and how the list does not come.
    for (const auto& [step, failing, lesson, mishap] :
         {std::tuple{4, "listPves", "fightPveGateV2", FAULT},
          {4, "listUserPveGates", "fightPveGateV2", FAULT},
          {4, "getFriendRecommendation", "fightPveGateV2", FAULT},
          {6, "listEquips", "equip", FAULT},
          {7, "listSelectedHerosMapV2", "selectedHerosAwardItem", FAULT},
          {4, "listPves", "fightPveGateV2", EMPTY},
          {4, "listUserPveGates", "fightPveGateV2", EMPTY},
          {4, "getFriendRecommendation", "fightPveGateV2", EMPTY},
          {4, "getFriendRecommendation", "fightPveGateV2", WITHOUT_LIST},
          {6, "listEquips", "equip", EMPTY},
          {7, "listSelectedHerosMapV2", "selectedHerosAwardItem", EMPTY}}) {
        SCOPED_TRACE(std::string(failing) + " " + std::to_string(mishap));
        const std::string listing = failing;
        World world;
        world.server.addPlayerAtGuideStep(step);
        Pupil player(world);
        // A failed request, an answer with no value and a map that lacks the list are three
        // different ways to end up without one, and each must lead to the same prompt.
        if (mishap == FAULT)
            player.peer().fail(listing);
        else
            player.peer().answer(listing, mishap == EMPTY ? amf::Value() : amf::Value::map());
        player.arrive();
        player.followUntil([&] { return player.sees("轻触重试"); });
        // The prompt of the first failure is still on the screen, so the text alone would satisfy
        // the next wait at once. Requiring more calls than this makes it wait for a real second
        // attempt.
        const size_t asked = player.peer().calls(listing).size();

        // Once more while the server still fails, and then for good.
        player.followUntil([&] { return player.peer().calls(listing).size() > asked && player.sees("轻触重试"); });
        EXPECT_EQ(Pupil::guideStep(), step);
        // The lesson's call needs the list, so it must not go out while the list is missing.
        EXPECT_THAT(player.peer().calls(lesson), testing::IsEmpty());
        player.peer().unscript(listing);
        player.followToStep(step + 1);
        player.settle();
        EXPECT_THAT(player.peer().calls(lesson), testing::Not(testing::IsEmpty())) << "the lesson was not skipped";
        EXPECT_EQ(Pupil::screen(), "sHome");
        EXPECT_FALSE(player.find<PopUp>());
    }
}

TEST(Guide, AnAnswerThatStartsNoStepFreesTheScreen) {
    // The save is made in step 3, so 3 does not move on, 0 is the end, and 9 lies past the last
    // step. The client must take over each of them and still let go of the screen.
    for (const int answered : {3, 0, 9}) {
        SCOPED_TRACE(answered);
        World world;
        world.server.addPlayerAtGuideStep(3);
        Pupil player(world);
        // A map without a user gives the client no step to go on with, which brings up the prompt
        // to retry.
        player.peer().answer("saveGuideStep", amf::Value::map());
        player.arrive();
        player.followUntil([&] { return player.sees("轻触重试"); });

        UserBase user;
        user.guideStep = answered;
        // Replaces the earlier script, so the retry made by obeying the hint gets this user.
        player.peer().answer("saveGuideStep", amf::Value::map({{"user", user}}));
        player.obey();
        player.settle();
        EXPECT_EQ(Pupil::guideStep(), answered);
        EXPECT_FALSE(player.isGuided());
    }
}

} // namespace

} // namespace kordane
