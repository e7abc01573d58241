/*
 * Plays through the guide by what the screen shows: awaitHint polls until something can be tapped,
 * obey makes one gesture in reply, and followUntil alternates the two until its condition holds.
 * Beside that, beforeFrame times how long a mask has left nothing to tap.
 */
#include "support/client/Pupil.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "component/base/PopUp.h"
#include "component/hint/GuideMaskManager.h"
#include "component/hint/GuideNPC.h"
#include "foundation/model/GameModel.h"
#include "module/dailylogin/views/DailyLoginPanel.h"
#include "platform/tween/Clip.h"

namespace kordane {

void Pupil::arrive() {
    logIn();
    enterGame();
}

void Pupil::skipStory() {
    ASSERT_TRUE(waitUntil([this] { return sees("跳过"); }, 15s));
    tap(SKIP_ZONE);
    wait(1.1s);
    tap(THUMB);
    settle();
}

bool Pupil::awaitHint(const std::function<bool()>& reached) {
    const auto tappable = [this] { return isGuided() && !seesBlankMask(); };
    for (int waited = 0; waited < 400; ++waited) {
        if (reached && reached()) return true;
        const bool guided = tappable() && !seesLoading() && !find<Clip>();
        wait(guided ? 1s : 0.5s);
        // A hint counts only if it outlasts this second, so one that merely flashes by is not
        // tapped. With rounds of 0.5 or 1 second, 400 of them give up after 200 to 400 seconds.
        if (guided && tappable()) return true;
        if (guideStep() == 0 && !isGuided()) break;
    }
    return false;
}

void Pupil::obey() {
    if (find<DailyLoginPanel>()) return closePopUps();
    if (fingertip()) return dragLikeTheHand();
    tap(hole().value_or(Rect{0, 0, 640, 960}).centre());
}

void Pupil::followUntil(const std::function<bool()>& reached) {
    for (int left = 80; !reached(); --left) {
        const bool hinted = awaitHint(reached);
        // A true result may also mean that `reached` holds, so it is asked again before a gesture
        // that would lead past the goal.
        if (reached()) return;
        // `left` runs from 80 down to 0, which allows 80 gestures before the test fails.
        ASSERT_TRUE(hinted && left > 0) << "stuck at step " << guideStep() << ": " << describe();
        obey();
        step(3);
    }
}

void Pupil::followToStep(int wanted) {
    followUntil([wanted] { return guideStep() == wanted; });
}

std::optional<Rect> Pupil::hole() const {
    const auto mask = find<MaskSprite>();
    return mask ? std::optional(mask->hole()) : std::nullopt;
}

bool Pupil::isGuided() const {
    return hole() || find<GuideNPC>();
}

bool Pupil::seesBlankMask() const {
    constexpr double TOO_SMALL_TO_TAP = 100;
    const GuideMaskManager* masks = Scope::find<GuideMaskManager>();
    if (!masks) return false;
    const MaskSprite& mask = masks->mask();
    // A hole of 9 by 11 has an area of 99 and counts as blank; one of 10 by 10 does not.
    return mask.parent() && mask.hole().width * mask.hole().height < TOO_SMALL_TO_TAP && !find<GuideNPC>() &&
           !find<PopUp>();
}

std::chrono::milliseconds Pupil::longestBlankMask() const {
    return _longestBlank;
}

void Pupil::beforeFrame() {
    Driver::beforeFrame();
    const int64_t now = clock().uptimeMs();
    if (!seesBlankMask()) {
        _blankSince.reset();
        return;
    }
    if (!_blankSince) _blankSince = now;
    // Blank frames at 1000, 1016 and 1032 ms give 32 ms; the first alone gives 0.
    _longestBlank = std::max(_longestBlank, std::chrono::milliseconds(now - *_blankSince));
}

int Pupil::guideStep() {
    return GameModel::ins().guideStep();
}

std::optional<Point> Pupil::fingertip() const {
    for (const Sight& sight : pictureSights()) {
        if (sight.what == "guideHand") return Point{sight.area.x + 22, sight.area.y + 14};
    }
    return std::nullopt;
}

void Pupil::dragLikeTheHand() {
    // Where the hand jumps back, it shows both ends of its way.
    Point before = fingertip().value();
    for (int frame = 0; frame < 120; ++frame) {
        step();
        const Point now = fingertip().value();
        // If the hand goes from x = 100 to 400 and starts over, `before` is 400 and `now` is 100:
        // the drag runs from `now` to `before`.
        if (std::abs(now.x - before.x) > 100) return drag(now, before);
        before = now;
    }
    FAIL() << "the hand does not move";
}

} // namespace kordane
