/*
 * Joins the scenes into one timeline, with dips to black at the cuts, a way to skip and the enter
 * button. Each scene is a clip of its own, filled when the movie is built and started by a script
 * at its first frame. Skipping therefore has to move two clocks, the movie's and the last scene's,
 * to the same moment.
 */
#include "module/guide/views/story/StoryMovie.h"

#include <array>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/event/GameEvent.h"
#include "module/guide/views/ThumbButton.h"
#include "module/guide/views/story/Screenplay.h"
#include "platform/display/Quad.h"

namespace kordane {

namespace {

struct Cut {
    int firstFrame;
    void (*fill)(StoryScene&);
};

// The frames have to ascend, since a scene ends where the next begins: the first runs from 2 to
// 215 and gets 214 frames. The last one ends with the movie.
constexpr std::array<Cut, 7> CUTS{{
    {2, screenplay::peace},
    {216, screenplay::raid},
    {416, screenplay::sealing},
    {636, screenplay::beasts},
    {816, screenplay::heirs},
    {1006, screenplay::road},
    {1176, screenplay::title},
}};

/// Frames in which the picture sinks into black before a cut, and rises after it.
constexpr int DIP = 10;

} // namespace

StoryMovie::StoryMovie() : Clip(LAST_FRAME) {
    // Later children lie on top, so this order keeps the skip sign and the button above the
    // darkness.
    addScenes();
    addSkipZone();
    addEnterButton();
}

void StoryMovie::addScenes() {
    // The longer first dark gives the pictures time to load.
    std::vector<Key> darkness{{DIP, 1}, {3 * DIP, 0}};
    for (size_t i = 0; i < CUTS.size(); ++i) {
        const int first = CUTS[i].firstFrame;
        const int end = i + 1 < CUTS.size() ? CUTS[i + 1].firstFrame : LAST_FRAME + 1;
        StoryScene& scene = *_scenes.emplace_back(add<StoryScene>(end - first));
        CUTS[i].fill(scene);
        track(_scenes.back(), first, end - 1);
        script(first, [&scene] { scene.play(); });
        if (i > 0) darkness.insert(darkness.end(), {{first - DIP, 0}, {first, 1}, {first + DIP, 0}});
    }
    track(add<Quad>(640, 960)).key(Prop::Alpha, darkness);
}

void StoryMovie::addSkipZone() {
    const auto skipMc = addAt<Box>({490, 0}, 150, 100);
    skipMc->addAt<Scale9Image>({20, 26}, uiTexture("tipsBg"), 118, 48)
        ->add<TextField>(118, 48, "跳过 »", rowStyle(26, HAlign::Centre));
    track(skipMc, SKIP_ARMED, SKIP_DISARMED - 1).key(Prop::Alpha, {{SKIP_ARMED, 0.2}, {SKIP_ARMED + DIP, 0.9}});
    // The jump lands past SKIP_DISARMED, so a second touch cannot start it again.
    listen(*skipMc, TOUCH, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && currentFrame() < SKIP_DISARMED) skip();
    });
}

void StoryMovie::addEnterButton() {
    const auto enterGameBtn = add<ThumbButton>("进入忍界");
    // It takes no touches until it is fully shown. A skip lands before LAST_FRAME, so the script
    // there still wakes the button.
    enterGameBtn->touchable = false;
    track(enterGameBtn, SKIP_TARGET)
        .key(Prop::Alpha, {{SKIP_TARGET, 0}, {LAST_FRAME, 1}})
        .key(Prop::Scale, {{SKIP_TARGET, 0.6}, {LAST_FRAME, 1, Ease::BackOut}});
    script(LAST_FRAME, [&button = *enterGameBtn] { button.touchable = true; });
    listen(*enterGameBtn, LoginButton::PRESSED, [this] { bubble(GameEvent::ENTER_GAME, nullptr); });
}

void StoryMovie::skip() {
    for (const auto& scene : _scenes) scene->stop();
    // The script that starts this scene sits at 1176, before the target, so it is started by hand.
    // Scene frames count from 1: 1232 - 1176 + 1 = 57.
    _scenes.back()->gotoAndPlay(SKIP_TARGET - CUTS.back().firstFrame + 1);
    gotoAndPlay(SKIP_TARGET);
}

} // namespace kordane
