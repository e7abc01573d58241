/*
 * Plays tweens, timelines, movie clips and keyed clips on a StageDriver, which moves time on by
 * whole waits or single frames, and reads the nodes' properties at chosen moments. The moments are
 * picked so that delays, gaps and repeats add up to values that can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/display/MovieClip.h"
#include "platform/tween/Clip.h"
#include "platform/tween/Timeline.h"
#include "support/stage/StageDriver.h"

namespace kordane {
namespace {

TEST(Tween, FromDelayAndYoyoEndOnTheirFrame) {
    StageDriver player;
    const auto node = make<Node>();
    bool done = false;
    // Delay, play and way back take 0.25 + 0.5 + 0.5 = 1.25 seconds. After 0.5 seconds the play is
    // half way, where the ease-out has covered 0.75 of the path from 100 to 0 and leaves 25. The
    // way back ends at 100.
    tween(*node, 0.5s).from(Prop::X, 100).delay(0.25s).repeat(1).yoyo().then([&] { done = true; });
    EXPECT_EQ(node->x, 100);

    player.wait(0.5s);
    EXPECT_NEAR(node->x, 25, 1e-6) << "half way along a quadratic ease-out";
    player.wait(0.75s - StageDriver::FRAME);
    EXPECT_FALSE(done);
    player.step();
    EXPECT_TRUE(done);
    EXPECT_EQ(node->x, 100);
}

TEST(Tween, ANewerTweenTakesOverItsPropertyWhileTheOlderStillEnds) {
    StageDriver player;
    const auto node = make<Node>();
    bool done = false;
    tween(*node, 1s).to(Prop::X, 100).to(Prop::Y, 100).then([&] { done = true; });
    player.wait(0.2s);
    // Only X passes to the newer tween. The older one goes on to bring Y to 100 and still reports
    // its end.
    tween(*node, 0.1s).to(Prop::X, -5);
    player.wait(1s);
    EXPECT_EQ(node->position(), (Point{-5, 100}));
    EXPECT_TRUE(done);
}

TEST(Tween, CurvesPassTheirKnownPoints) {
    const std::tuple<Ease, double, double> points[] = {{Ease::BackOut, 0.5, 1.0877},
                                                       {Ease::BackInOut, 0.25, -0.0997},
                                                       {Ease::BounceOut, 0.5, 0.7656},
                                                       {Ease::ElasticOut, 0.15, 1.3536},
                                                       {Ease::ExpoOut, 0.5, 0.96875}};
    for (const auto& [curve, time, value] : points) EXPECT_NEAR(eased(curve, time), value, 1e-4);
}

TEST(Timeline, PlaysGroupsInTurnAndRepeatsAfterItsGap) {
    StageDriver player;
    const auto first = make<Node>();
    auto second = make<Node>();
    int ends = 0;
    const auto show = timeline(*first);
    // The delayed node stretches the first group to 1.5 seconds; with 1 second for the second
    // group and 0.5 for the gap, the second play starts at 3. At 2 seconds the first node is half
    // way back, at 5; at 3.2 it is 0.2 into its new run, at 2.
    show->append(*first, 1s).to(Prop::X, 10).ease(Ease::Linear);
    show->with(*second, 1s).to(Prop::X, 10).delay(0.5s);
    show->append(*first, 1s).to(Prop::X, 0).ease(Ease::Linear);
    show->repeat(1, 0.5s).then([&] { ++ends; });

    player.wait(2s);
    EXPECT_NEAR(first->x, 5, 1e-6);
    EXPECT_EQ(second->x, 10);
    second.reset();
    player.wait(1.2s);
    EXPECT_NEAR(first->x, 2, 1e-6) << "the second play, without the node that has gone";
    player.wait(3s);
    EXPECT_EQ(ends, 1);
}

TEST(MovieClip, CompletesOnceHoweverLongTheStep) {
    StageDriver player;
    const auto clip = make<MovieClip>(std::vector<Texture>(4), 40);
    int completions = 0;
    clip->listen(*clip, MovieClip::COMPLETE, [&] { ++completions; });
    clip->loop = false;
    clip->play();
    clip->advanceTime(0.2s);
    player.wait(1s);
    EXPECT_EQ(clip->currentFrame(), 3U);
    EXPECT_EQ(completions, 1);
}

TEST(Clip, InterpolatesKeysAndRunsEveryScriptItPasses) {
    StageDriver player;
    const auto clip = Stage::game().add<Clip>(100);
    const auto moon = clip->add();
    // Half way between the keys, at frame 13, x is 24, so half a second has to cover 12 frames.
    clip->track(moon, 1, 30).key(Prop::X, {{1, 0}, {25, 48}});
    clip->script(40, [&] { clip->gotoAndPlay(90); });
    clip->script(95, [&] { clip->stop(); });
    clip->play();

    player.wait(0.5s);
    EXPECT_NEAR(moon->x, 24, 1e-3);
    // This single step passes frame 40, whose script jumps to 90, and then 95, whose script stops
    // the clip. Frame 95 lies beyond the moon's track, which ends at 30, so the moon is hidden.
    Display::ins().advance(5s);
    player.wait(1s);
    EXPECT_EQ(clip->currentFrame(), 95);
    EXPECT_FALSE(moon->visible);
}

} // namespace
} // namespace kordane
