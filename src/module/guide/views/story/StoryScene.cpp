/*
 * Keeps the pictures of a scene in one inner node, and lays flashes, shade and captions over that
 * node as children of the scene itself. A shake moves only the inner node, so the text stays still
 * and a flash keeps covering the full stage.
 */
#include "module/guide/views/story/StoryScene.h"

#include <cmath>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "module/guide/views/ClipPicture.h"
#include "platform/display/Quad.h"

namespace kordane {

namespace {

/// From 0 to 1, evenly spread over successive indices and the same in every showing.
double spread(int index, double step) {
    // A step of 0.618 gives 0, 0.618, 0.236, 0.854 and so on.
    return std::fmod(index * step, 1.0);
}

} // namespace

StoryScene::StoryScene(int frameCount) : Clip(frameCount), length(frameCount), _set(add()) {
    touchable = false;
}

Clip::Track& StoryScene::put(const std::string& picture, Point centre, double scale) {
    return track(_set->addAt<ClipPicture>(centre, picture, scale));
}

std::vector<Clip::Key> StoryScene::fade(int first, int last, int ramp) {
    // The span needs at least two ramps, or the keys would not ascend. From 14 to 107 with a ramp
    // of 10, the full value holds from 24 to 97.
    return {{first, 0}, {first + ramp, 1}, {last - ramp, 1}, {last, 0}};
}

std::vector<Clip::Key> StoryScene::sway(double from, double to, int period, int phase, Ease ease) const {
    std::vector<Key> keys;
    // Starts `phase` frames early and runs past the end, so that no part of the scene lacks keys.
    // `period` must be positive, or the loop would not end.
    for (int frame = -phase; frame < length + period; frame += period) {
        keys.push_back({frame, from, ease});
        keys.push_back({frame + period / 2, to, ease});
    }
    return keys;
}

void StoryScene::scatter(const std::string& picture, int count, Point travel) {
    constexpr int LIFE = 90;
    for (int i = 0; i < count; ++i) {
        const Point middle{640 * spread(i, 0.618), 120 + 680 * spread(i, 0.382 * 0.73)};
        const Point from = middle - travel * 0.5;
        // Starts are spread over the scene and moved back by half a life, so picture 0 is halfway
        // along its path at frame 0 and the scene does not open empty. Halfway is also where it
        // passes `middle`.
        const int first = i * length / count - LIFE / 2;
        const int last = first + LIFE;
        put(picture, from, 0.5 + 0.5 * spread(i, 0.43))
            .key(Prop::X, {{first, from.x}, {last, from.x + travel.x}})
            .key(Prop::Y, {{first, from.y}, {last, from.y + travel.y}})
            .key(Prop::Rotation, {{first, 0}, {last, i % 2 ? 4.0 : -3.0}})
            .key(Prop::Alpha, fade(first, last));
    }
}

void StoryScene::shake(const std::vector<int>& frames) {
    std::vector<Key> keys;
    for (int frame : frames) {
        // `frame` is a copy that steps on by 2: a shake at 36 has keys from 38 to 50. Shakes
        // closer than 14 frames would mix their keys.
        for (const double offset : {0, 14, -12, 9, -6, 3, 0}) keys.push_back({frame += 2, offset});
    }
    track(_set).key(Prop::Y, keys);
}

void StoryScene::flash(int frame, Color colour) {
    constexpr int AFTERGLOW = 14;
    track(add<Quad>(640, 960, colour), frame - 2, frame + AFTERGLOW)
        .key(Prop::Alpha, {{frame - 2, 0}, {frame, 0.85}, {frame + AFTERGLOW, 0, Ease::QuadOut}});
}

void StoryScene::sound(int frame, const char* soundName) {
    // Only the pointer is kept until the frame comes, so the name has to outlive the scene, as a
    // literal does.
    script(frame, [soundName] { SoundManager::playSound(soundName); });
}

void StoryScene::narrate(const std::string& first, const std::string& second) {
    addAt<ClipPicture>({320, 850}, "story-shade");
    const auto caption = [this](const std::string& text, int from, int to) {
        track(addAt<TextField>({20, 0}, 600, 110, text, titleStyle(36, 0xFFF4DA)), from, to)
            .key(Prop::Alpha, fade(from, to, 10))
            .key(Prop::Y, {{from, 826}, {from + 16, 812, Ease::QuadOut}});
    };
    caption(first, 14, length / 2);
    // Gone 12 frames before the end, ahead of the movie's dip to black.
    caption(second, length / 2, length - 12);
}

} // namespace kordane
