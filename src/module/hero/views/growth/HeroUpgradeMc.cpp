/*
 * Lays out the whole 72-frame rebirth clip in its constructor, on the tracks and helpers of
 * GrowthClip. Three frame marks tie the tracks together: the seal has tightened by 16, the old
 * card is gone at 28, and the new one returns at 36 with the rays and petals. The words follow six
 * frames later.
 */
#include "module/hero/views/growth/HeroUpgradeMc.h"

#include "platform/display/Geometry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Prop.h"

namespace kordane {

HeroUpgradeMc::HeroUpgradeMc(const Ref<UserHero>& hero) : GrowthClip(72) {
    constexpr int SEALED = 16;
    constexpr int VANISHED = 28;
    constexpr int RETURNED = 36;

    addRays(RETURNED, 0xFFA070);
    track(addPicture("seal-ring"), 1, RETURNED + 10)
        .key(Prop::Scale, {{1, 2.6},
                           {SEALED, 1.4, Ease::CubicOut},
                           {RETURNED - 1, 0.7, Ease::QuadIn},
                           {RETURNED + 10, 3, Ease::CubicOut}})
        .key(Prop::Rotation, {{1, 0}, {RETURNED + 10, 9, Ease::QuadIn}})
        .key(Prop::Alpha, {{RETURNED, 1}, {RETURNED + 10, 0}});

    // The width falls to 0 at frame 21, opens again to 0.7 at 25 and closes at 28, so the card
    // seems to turn while its height slowly shrinks.
    track(addCard(hero), 1, VANISHED)
        .key(Prop::ScaleX,
             {{SEALED, 0.9}, {21, 0, Ease::QuadIn}, {25, 0.7, Ease::QuadOut}, {VANISHED, 0, Ease::QuadIn}})
        .key(Prop::ScaleY, {{SEALED, 0.9}, {VANISHED, 0.6}});

    constexpr size_t PUFFS = 5;
    for (size_t i = 0; i < PUFFS; ++i) {
        // Five puffs drift 110 outwards, 72 degrees apart. They run from frame 24 to 38 and so
        // cover the gap between the old card's exit and the new one's entry.
        const Point end = spoke(i, PUFFS) * 110;
        track(addPicture("smoke"), VANISHED - 4, RETURNED + 2)
            .key(Prop::X, {{VANISHED - 4, 0}, {RETURNED, end.x, Ease::QuadOut}})
            .key(Prop::Y, {{VANISHED - 4, 0}, {RETURNED, end.y, Ease::QuadOut}})
            .key(Prop::Scale, {{VANISHED - 4, 0.3}, {RETURNED, 1.2, Ease::QuadOut}})
            .key(Prop::Alpha, {{RETURNED - 4, 1}, {RETURNED + 2, 0}});
    }

    // Made late, so that it shows the new stage if the answer has come by then.
    const auto reborn = _scene->add();
    // addCard() puts the card in the scene, and addChild() then moves it into the holder, whose
    // scale track starts at frame 36. The script captures its own reference to the hero, so the
    // hero is still there when frame 28 comes.
    script(VANISHED, [this, hero, holder = reborn.get()] { holder->addChild(addCard(hero)); });
    track(reborn, RETURNED).key(Prop::Scale, {{RETURNED, 0.3}, {RETURNED + 8, 1.1, Ease::BackOut}});

    addBurst(RETURNED, "petal");
    addWords(RETURNED + 6, "words-reborn");
}

} // namespace kordane
