/*
 * Pictures the beginner's guide: the opening story, the hints one by one, and what the player sees
 * when a fight is lost or the server fails. The Pupil follows the hints, and the tests either
 * count them or stop at a condition. Faults are scripted on the peer and lifted again before the
 * next mishap, so that one does not spill into the other.
 */
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "gallery/Gallery.h"
#include "module/guide/views/story/StoryMovie.h"
#include "support/client/LoseAnswer.h"
#include "support/client/Pupil.h"

namespace kordane {

TEST(Gallery, GuideStory) {
    World world;
    world.server.addAccount();
    Pupil player(world);
    player.arrive();
    // Frames must rise, since the wait ends at the first frame at or beyond the number and the
    // film is not wound back. Padding to four digits keeps the files in order: story-0060 comes
    // before story-1254.
    for (const int frame : {60, 180, 290, 380, 480, 540, 590, 700, 780, 860, 960, 1060, 1130, 1254}) {
        const auto movie = player.find<StoryMovie>();
        ASSERT_TRUE(player.waitUntil([&] { return movie->currentFrame() >= frame; }));
        player.step();
        snap(player, fmt::format("story-{:04}", frame));
    }
    player.choose("进入忍界");
    snap(player, "starter-picker");
    player.tap(*player.named("h1"));
    player.settle();
    snap(player, "starter-picker-second");
    player.choose("就选这位");
    snap(player, "name-form");
    player.peer().fault("createUser", "E:名字最多12个字");
    player.choose("踏上征途");
    snap(player, "name-form-refused");
}

/// The hints whose speaker or arrow lies close to what the player is to see, by the hole they open.
std::string closeCall(const Pupil& player) {
    // Places are compared exactly, because some nearly coincide: the empty weapon slot and the
    // worn weapon differ by two units at most. If the layout moves a hole, its picture is still
    // saved, but without the suffix.
    static const std::pair<Rect, const char*> NAMED[] = {
        {{325, 465, 131, 172}, "-captain-tag"},    {{43, 165, 273, 392}, "-captain-jutsu"},
        {{18, 840, 91, 140}, "-home-button"},      {{175, 48, 171, 58}, "-souls-tab"},
        {{240, 793, 169, 65}, "-material-count"},  {{89, 625, 110, 110}, "-weapon-slot"},
        {{88, 623, 111, 111}, "-weapon-worn"},     {{444, 840, 92, 102}, "-arena-label"},
        {{233, 307, 174, 409}, "-free-draw-line"},
    };
    // A hint without a hole has no place to compare, so the guide step decides, and just step 7
    // gets a name.
    const std::optional<Rect> hole = player.hole();
    if (!hole) return Pupil::guideStep() == 7 ? "-got-hero-jutsus" : "";
    for (const auto& [place, name] : NAMED) {
        if (place == *hole) return name;
    }
    return "";
}

TEST(Gallery, GuideHints) {
    World world;
    world.server.addPlayerAtGuideStep(2);
    Pupil player(world);
    player.arrive();
    for (int count = 1; player.awaitHint(); ++count) {
        // Ends the test if the hints go round in circles; otherwise the loop runs until no further
        // hint comes.
        ASSERT_LT(count, 60);
        snap(player, fmt::format("guide-{:02}-step{}{}", count, Pupil::guideStep(), closeCall(player)));
        player.obey();
    }
}

TEST(Gallery, GuideMishaps) {
    World world;
    world.server.addPlayerAtGuideStep(4);
    Pupil player(world);
    // Turns whatever the server decides into a defeat, until unscript below lets the fight be won.
    player.peer().alter("fightPveGateV2", [](amf::Value& record) { record.set("winside", 2).set("star", -1); });
    player.arrive();
    player.followUntil([&] { return player.sees("胜败乃忍家常事"); });
    player.settle();
    snap(player, "guide-lost");

    player.peer().unscript("fightPveGateV2");
    player.peer().fail("saveGuideStep");
    player.followUntil([&] { return player.sees("轻触重试"); });
    player.settle();
    snap(player, "guide-retry");

    player.peer().unscript("saveGuideStep");
    player.peer().fail("listEquips");
    // The step is checked as well as the text, because the retry message of the failed save is
    // still showing and would end the wait at once.
    player.followUntil([&] { return Pupil::guideStep() == 6 && player.sees("轻触重试"); });
    player.settle();
    snap(player, "guide-list-failed");

    // A draw whose answer is lost while the server cannot be reached: the lesson waits for its word.
    player.peer().unscript("listEquips");
    player.followUntil([] { return Pupil::guideStep() == 7; });
    loseOneAnswerTo(player, "selectedHerosAwardItem", 0, 1min);
    player.followUntil([&] { return !player.peer().calls("selectedHerosAwardItem").empty(); });
    player.wait(1s);
    snap(player, "guide-waiting");
    player.followUntil([&] { return player.sees("轻触重试"); });
    snap(player, "guide-waiting-long");
}

} // namespace kordane
