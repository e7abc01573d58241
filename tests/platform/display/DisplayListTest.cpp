/*
 * Checks the display list from touch to pixel: which node a finger hits under rotation, clipping
 * and scaling, what becomes of work tied to a node that removes itself, and what colours and how
 * many batches a frame consists of. The last test loads a queue with broken entries. Swatches
 * supplies small striped and plain pictures, so single pixels are enough to tell which part of a
 * picture was drawn.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "platform/device/Window.h"
#include "platform/display/Image.h"
#include "platform/display/PictureLoader.h"
#include "platform/display/Quad.h"
#include "platform/display/Swatches.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DisplayList, TouchesFollowPivotRotationClippingAndTheLetterbox) {
    StageDriver player({480, 800});
    Stage& stage = Stage::game();
    stage.setSize(640, 960);
    stage.viewport = {0, 40, 480, 720};
    const auto group = stage.addAt({300, 300});
    const auto bar = group->add<Quad>(200, 20);
    bar->centrePivot();
    bar->rotation = std::numbers::pi / 2;
    group->clipRect = Rect{-50, -50, 100, 200};
    int taps = 0;
    group->listen(*group, Node::TAP, [&] { ++taps; });

    // The turned bar covers x 290 to 310 and y 200 to 400 on the stage, and the clip lets through
    // y 250 to 450. The first point meets both; the second would hit only an unturned bar; the
    // third lies on the bar but above the clip.
    for (const auto& [point, hits] : {std::pair{Point{300, 390}, 1}, {{390, 300}, 0}, {{300, 220}, 0}}) {
        taps = 0;
        player.tap(point);
        EXPECT_EQ(taps, hits) << point.x << ", " << point.y;
    }

    Stage::native().add<Quad>(480, 800);
    player.tap(300, 300);
    EXPECT_EQ(taps, 0) << "the native stage lies above the game";
}

TEST(DisplayList, AFingerLiftedElsewhereOrUnderANewCoverIsNoTap) {
    StageDriver player;
    const auto box = Stage::game().add<Box>(100, 100);
    int taps = 0;
    box->listen(*box, Node::TAP, [&] { ++taps; });

    player.drag({50, 50}, {300, 50});
    player.press({50, 50});
    // The press began on the box, but the cover now lies between it and the finger, so the release
    // belongs to another node.
    Stage::game().add<Quad>(640, 960);
    player.release({50, 50});
    EXPECT_EQ(taps, 0);
}

TEST(DisplayList, ANodeDisposedInItsOwnHandlerTakesItsTweenCallAndLoadAlong) {
    Swatches player;
    const size_t nodesBefore = Census<Node>::count();
    int lateCalls = 0;
    int heardAbove = 0;
    player.stage.listen(player.stage, Node::TOUCH, [&] { ++heardAbove; });
    // Only the stage owns the panel, so removing it in the handler gives up the last reference.
    // The write to x after that relies on the node living on until the frame ends.
    Node* panel = player.stage.add<Box>(100, 100).get();
    panel->listen(*panel, Node::TOUCH, [&, panel] {
        tween(*panel, 0.1s).to(Prop::X, 9).then([&] { ++lateCalls; });
        delayCall(*panel, 0.1s, [&] { ++lateCalls; });
        PictureLoader::ins().load(*panel, "stripes.atf", [&](const Texture&) { ++lateCalls; });
        panel->removeFromParent();
        panel->x = 1;
    });

    player.tap(50, 50);
    player.wait(1s);
    EXPECT_EQ(lateCalls, 0);
    // The panel's removal does not keep the press from the stage above it; the release makes the
    // second call.
    EXPECT_EQ(heardAbove, 2);
    EXPECT_EQ(Census<Node>::count(), nodesBefore);
    EXPECT_EQ(Juggler::ins().size(), 0U);
}

TEST(DisplayList, DrawsSlicesGaugesClipsAndFlattenedGroupsInFewBatches) {
    Swatches player;
    const Texture stripes = player.assets.getTexture("stripes");
    player.stage.add<Scale9Image>(stripes, 300, 10);
    // At half ratio the gauge is cut at x 150, not squeezed: 140 is still green and 160 is black.
    player.stage.addAt<Gauge>({0, 20}, stripes, 300, 10)->ratio = 0.5;
    // The stripes are 60 wide, so a width of 75 holds one whole tile and 15 of the next: x 65 is
    // red again, and 80 lies past the end.
    player.stage.addAt<TiledImage>({0, 40}, stripes, 75, 10);
    const auto flat = player.stage.addAt({100, 60});
    flat->add<Image>(player.assets.getTexture("red"))->setScale(2);
    flat->flatten();
    const auto clipped = player.stage.addAt<Quad>({0, 100}, 100, 100, WHITE);
    // The clip halves the square, so x 25 shows white at half alpha over black, 0x808080, and x 75
    // shows nothing.
    clipped->clipRect = Rect{0, 0, 50, 100};
    clipped->alpha = 0.5;

    const Bitmap frame = player.screenshot();
    const struct {
        int x;
        int y;
        Color color;
    } expected[] = {{5, 5, RED},      {100, 5, GREEN},  {295, 5, BLUE},      {50, 25, RED},
                    {140, 25, GREEN}, {160, 25, BLACK}, {65, 45, RED},       {80, 45, BLACK},
                    {114, 74, RED},   {118, 74, BLACK}, {25, 150, 0x808080}, {75, 150, BLACK}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(colorAt(frame, x, y), color) << x << ", " << y;
    EXPECT_EQ(player.window().lastFrame().batches.size(), 2U);
}

TEST(Assets, AQueueWithBadFilesReportsThemAndStillReachesOne) {
    Swatches player;
    auto& loader = Scope::install<PictureLoader>(PictureLoader::Decoding::InBackground);
    player.folder.write("torn.atf", "\x89PNG\r\n\x1A\nnot really");
    // This path leads out of the folder and back to a file that exists, so its refusal is due to
    // the path and not to a missing file.
    const std::string outside = "../" + baseName(player.folder.path()) + "/stripes.atf";
    AssetManager assets;
    for (const std::string& path :
         {std::string("torn.atf"), outside, std::string("gone.mp3"), std::string("stripes.atf")}) {
        assets.enqueue(path);
    }
    std::vector<double> reports;
    assets.loadQueue(assets.owned([&](double ratio) { reports.push_back(ratio); }));
    while (!loader.idle()) player.step();
    player.step(2);

    // Failed files count as done too, or the ratio would stop short of 1 and a loading screen
    // would wait for good.
    EXPECT_THAT(reports, ElementsAre(0.2, 0.4, 0.6, 0.8, 1));
    EXPECT_THAT(player.takeProblems(),
                testing::UnorderedElementsAre(HasSubstr("torn"), HasSubstr(".."), HasSubstr("gone")));
    EXPECT_EQ(assets.getTexture("stripes").width(), 60);
}

} // namespace
} // namespace kordane
