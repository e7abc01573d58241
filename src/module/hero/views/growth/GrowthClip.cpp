/*
 * Builds the stage that growth clips share: a dark backdrop that fades in and out, a scene node,
 * and helpers that add pictures, a card, rays, a burst and words as tracks keyed by frame. A
 * subclass passes its length up and lays its tracks in its own constructor. After that, start()
 * puts the clip on screen and plays it. On completion the clip leaves its parent and runs the
 * callback kept by whenOver().
 */
#include "module/hero/views/growth/GrowthClip.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "component/base/RootManager.h"
#include "component/base/ScreenConstants.h"
#include "component/frame/DetailCard.h"
#include "platform/display/PictureLoader.h"
#include "platform/display/Quad.h"
#include "platform/text/TextStyle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Prop.h"

namespace kordane {

namespace {

constexpr int CLIP_FADE_FRAMES = 5;

} // namespace

GrowthClip::GrowthClip(int frameCount) : Clip(frameCount), _lastFrame(frameCount) {
    const auto whole = add();
    whole->add<Quad>(ScreenConstants::DESIGN_WIDTH, ScreenConstants::DESIGN_HEIGHT, INK)->alpha = 0.96;
    _scene = whole->addAt({320, 430});
    // The scene is a child of this node, so its pictures fade with the backdrop. With 72 frames,
    // alpha climbs from 0.2 to 1 by frame 5, holds until 67 and reaches 0 at 72. The keys stay in
    // order only if the clip is longer than twice CLIP_FADE_FRAMES.
    track(whole).key(Prop::Alpha,
                     {{1, 0.2}, {CLIP_FADE_FRAMES, 1}, {frameCount - CLIP_FADE_FRAMES, 1}, {frameCount, 0}});

    listen(*this, COMPLETE, [this] {
        // The callback is moved to a local first, so calling it needs no member of the clip once
        // the clip has left its parent.
        const Callback<> over = std::exchange(_over, {});
        removeFromParent();
        over();
    });
}

void GrowthClip::start() {
    RootManager::showClip(shared_from_this());
    play();
}

// Call this after start(), because a clip that is not playing runs the callback at once. Only one
// callback is kept, and a second call replaces the first.
void GrowthClip::whenOver(Callback<> over) {
    if (!isPlaying()) return over();
    _over = std::move(over);
}

Ref<Image> GrowthClip::addPicture(const std::string& pictureName) {
    auto picture = _scene->add<Image>(PictureLoader::ins().loadNow("assets/clips/" + pictureName + ".png"));
    picture->centrePivot();
    return picture;
}

Ref<Node> GrowthClip::addCard(const Ref<UserHero>& hero) {
    const auto card = _scene->add<DetailCard>();
    card->centrePivot();
    card->showInfo(hero);
    return card;
}

void GrowthClip::addRays(int frame, Color tint) {
    const auto rays = addPicture("rays");
    rays->tint = tint;
    track(rays, frame)
        .key(Prop::Scale, {{frame, 0.4}, {frame + 8, 1.8, Ease::CubicOut}})
        .key(Prop::Rotation, {{frame, 0}, {_lastFrame, 0.9}});
}

void GrowthClip::addBurst(int frame, const std::string& pictureName) {
    constexpr size_t COUNT = 18;
    const int spent = frame + 20;
    for (size_t i = 0; i < COUNT; ++i) {
        // Even spokes reach 400 and odd ones 290, which gives the burst a ragged edge. Picture 0
        // flies from a third of its way, about (0, -133), to (0, -400).
        const Point end = spoke(i, COUNT) * (i % 2 == 0 ? 400 : 290);
        track(addPicture(pictureName), frame, spent)
            .key(Prop::X, {{frame, end.x / 3}, {spent, end.x, Ease::CubicOut}})
            .key(Prop::Y, {{frame, end.y / 3}, {spent, end.y, Ease::CubicOut}})
            .key(Prop::Scale, {{frame, 1.8}, {spent, 0.8}})
            .key(Prop::Rotation, {{frame, 0}, {spent, end.x / 80}})
            .key(Prop::Alpha, {{frame + 10, 1}, {spent, 0}});
    }

    // The flash belongs to the clip and not to _scene, whose origin is shifted to the card's
    // middle, so it covers the design area from the corner. It starts two frames early and peaks
    // on `frame`.
    const auto flash = add<Quad>(ScreenConstants::DESIGN_WIDTH, ScreenConstants::DESIGN_HEIGHT, 0xFFF4D6);
    track(flash, frame - 2, frame + 6).key(Prop::Alpha, {{frame - 2, 0}, {frame, 0.85}, {frame + 6, 0, Ease::QuadOut}});
}

void GrowthClip::addWords(int frame, const std::string& pictureName) {
    const auto words = addPicture(pictureName);
    words->y = 280;
    track(words, frame)
        .key(Prop::Scale, {{frame, 2.2}, {frame + 6, 1, Ease::BackOut}})
        .key(Prop::Alpha, {{frame, 0}, {frame + 3, 1}});
}

// Index 0 points straight up, as y grows downwards, and the rest follow clockwise: index 1 of 4
// gives (1, 0), to the right. `count` must not be zero, since it divides.
Point GrowthClip::spoke(size_t index, size_t count) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(index) / static_cast<double>(count);
    return {std::sin(angle), -std::cos(angle)};
}

} // namespace kordane
