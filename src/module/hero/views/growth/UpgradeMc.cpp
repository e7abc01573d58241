/*
 * Lays out the 54-frame level-up clip in its constructor, using GrowthClip's tracks and helpers.
 * Card backs slide into a ring, dive one after another into the hero's card, and are gone before
 * the burst at frame 22.
 */
#include "module/hero/views/growth/UpgradeMc.h"

#include <algorithm>

#include "platform/display/Geometry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Prop.h"

namespace kordane {

UpgradeMc::UpgradeMc(const Ref<UserHero>& hero, size_t materialCount) : GrowthClip(54) {
    constexpr size_t MOST_CARDS = 8;
    constexpr int BURST = 22;

    addRays(BURST, WHITE);
    track(addCard(hero))
        .key(Prop::Scale, {{1, 0.6}, {7, 0.9, Ease::BackOut}, {BURST - 1, 0.8}, {BURST + 5, 1.1, Ease::BackOut}});

    // Twelve materials still show eight cards, 45 degrees apart. With none, the loop is skipped
    // and spoke() is not asked to divide by zero.
    const size_t cards = std::min(materialCount, MOST_CARDS);
    for (size_t i = 0; i < cards; ++i) {
        const Point rest = spoke(i, cards) * 255;
        // Card 0 dives at frame 8 and is gone at 14; card 7 dives at 15 and is gone at 21, one
        // frame before BURST. Raising MOST_CARDS means moving BURST too.
        const int dive = 8 + static_cast<int>(i);
        const int gone = dive + 6;
        track(addPicture("card-back"), 1, gone)
            .key(Prop::X, {{1, rest.x * 1.6}, {7, rest.x, Ease::CubicOut}, {dive, rest.x}, {gone, 0, Ease::BackIn}})
            .key(Prop::Y, {{1, rest.y * 1.6}, {7, rest.y, Ease::CubicOut}, {dive, rest.y}, {gone, 0, Ease::BackIn}})
            .key(Prop::Scale, {{dive, 0.36}, {gone, 0.12, Ease::QuadIn}})
            .key(Prop::Rotation, {{dive, 0}, {gone, 2.5, Ease::QuadIn}});
    }

    addBurst(BURST, "spark");
    addWords(BURST + 4, "words-upgrade");
}

} // namespace kordane
