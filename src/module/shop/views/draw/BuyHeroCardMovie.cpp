/*
 * Builds the whole clip up front in the constructor, as keyed tracks and scripted sounds on one
 * timeline of 88 frames. Most parts hang from _scene and so shake together, while the dark
 * backdrop and the white flash lie outside it and stay still. The order of the calls is the
 * stacking order: seal, glow and rays, burst, card, element lights, stars and name, with the flash
 * on top. The parts are tied to each other only by the shared beats, so moving a beat such as
 * REVEAL shifts the tracks and sounds that are built on it.
 */
#include "module/shop/views/draw/BuyHeroCardMovie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/frame/DetailCard.h"
#include "foundation/utils/ItemLookup.h"
#include "foundation/vos/model/UserSoul.h"
#include "platform/display/PictureLoader.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace kordane {
namespace {

// The beats of the clip, in frames.
constexpr int CARD_RISES = 8;
constexpr int CARD_TREMBLES = 22;
constexpr int CARD_TURNS = 40;
constexpr int REVEAL = 44;
constexpr int FIRST_STAR = 53;
constexpr int LAST_FRAME = 88;

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr std::array<Color, 5> ELEMENT_COLOURS{0x3D8FD1, 0xE2572B, 0xE8B23A, 0x62B58A, 0x9B6FE0};
constexpr std::array<Color, 6> RARITY_GLOWS{0xF2E2BD, 0x6FE39A, 0x5CB4FF, 0xC08CFF, 0xFFAE3D, 0xFF5A48};

// Angles count in whole turns: 0.25 turns at a radius of 100 gives about (0, 100).
Point onCircle(double turns, double radius) {
    return {std::cos(turns * FULL_TURN) * radius, std::sin(turns * FULL_TURN) * radius};
}

/// Swings about 0 with every frame, by a reach that changes evenly, and then rests.
std::vector<Clip::Key> shaking(int first, int last, double firstReach, double lastReach) {
    // With (44, 52, 9, 0) the value rests at 0 in frame 43, is 9 in frame 44 and -7.875 in frame
    // 45, and is back at 0 in frame 52. The zero before the start keeps the swing from creeping in
    // over the frames before it.
    std::vector<Clip::Key> keys{{first - 1, 0}};
    for (int frame = first; frame < last; ++frame) {
        const double reach = std::lerp(firstReach, lastReach, static_cast<double>(frame - first) / (last - first));
        keys.push_back({frame, frame % 2 == 0 ? reach : -reach});
    }
    keys.push_back({last, 0});
    return keys;
}

} // namespace

BuyHeroCardMovie::BuyHeroCardMovie(const amf::Value& won) : Clip(LAST_FRAME) {
    const Size area = Stage::game().size();
    // The star picks one of six glows, so a value outside 1 to 6 is pulled to the nearest end. It
    // also sets how hard the scene quakes: the first reach is 3 for one star and 18 for six.
    const int star = std::clamp(won["star"].toInt(), 1, static_cast<int>(RARITY_GLOWS.size()));
    const Color rarity = RARITY_GLOWS.at(static_cast<size_t>(star - 1));

    track(add<Quad>(area.width, area.height, 0x0D0B1C)).key(Prop::Alpha, {{1, 0}, {CARD_RISES, 0.96}});
    // Two nodes, one inside the other: the outer holds the position on the stage, so the Y of the
    // inner can swing about 0. Keyed on the outer node, the shaking would throw the scene to the
    // top of the stage.
    _scene = addAt({area.width / 2, area.height * 0.45})->add();
    track(_scene).key(Prop::Y, shaking(REVEAL, REVEAL + 8, 3.0 * star, 0));

    openSeal();
    shine(rarity);
    burst();
    turnCard(won);
    gatherElements();
    announce(heroName(won["heroId"].toNumber()) + (won.record<UserSoul>() ? "(魂魄)" : ""), star);
    // Added last to lie over everything. It is brightest at REVEAL, the frame in which the card's
    // back gives way to its face, and so covers the change.
    track(add<Quad>(area.width, area.height, WHITE), REVEAL - 2, REVEAL + 7)
        .key(Prop::Alpha, {{REVEAL - 2, 0}, {REVEAL, 0.9}, {REVEAL + 7, 0, Ease::QuadOut}});

    script(2, [] { SoundManager::playSound("jutsu"); });
    script(CARD_TREMBLES, [] { SoundManager::playSound("wind"); });
    script(REVEAL, [] { SoundManager::playSound("opennew"); });
}

Ref<Image> BuyHeroCardMovie::addSprite(Node& parent, const std::string& picture, Point centre, Color tint) {
    auto sprite = parent.addAt<Image>(centre, PictureLoader::ins().loadNow("assets/clips/" + picture + ".png"));
    // With the pivot in the middle, the sprite scales and turns about the given centre instead of
    // its corner.
    sprite->centrePivot();
    sprite->tint = tint;
    return sprite;
}

void BuyHeroCardMovie::openSeal() {
    // The repeated 1.55 holds the ring's size from frame 14 to frame 36. Without that key the
    // shrinking would stretch from frame 14 all the way to the reveal.
    track(addSprite(*_scene, "seal-ring"), 1, REVEAL + 10)
        .key(Prop::Scale, {{1, 0.1},
                           {14, 1.55, Ease::BackOut},
                           {CARD_TURNS - 4, 1.55},
                           {REVEAL, 1, Ease::QuadIn},
                           {REVEAL + 10, 3.4, Ease::CubicOut}})
        .key(Prop::Rotation, {{1, 0}, {REVEAL, FULL_TURN, Ease::QuadIn}})
        .key(Prop::Alpha, {{1, 0}, {CARD_RISES, 1}, {REVEAL, 1}, {REVEAL + 10, 0}});
}

void BuyHeroCardMovie::gatherElements() {
    constexpr int TAIL_LENGTH = 7;
    // Each wheel lags behind the one before, which gives the five lights their tails.
    for (int lag = TAIL_LENGTH - 1; lag >= 0; --lag) {
        // The loop runs from the last wheel to the leading one, so the leader is added last and
        // lies on top of its tail.
        const auto wheel = _scene->add();
        const double behind = 0.09 * lag;
        // Falls from 1 for the leading wheel to 1/7 for the last, and sets both opacity and size:
        // the lights of the leader have a scale of 0.6, those of the last about 0.26.
        const double strength = 1 - static_cast<double>(lag) / TAIL_LENGTH;
        // The gap between neighbouring wheels doubles from 0.09 to 0.18 radians on the way, so the
        // tails grow longer as the wheels speed up.
        track(wheel, CARD_RISES, CARD_TURNS)
            .key(Prop::Rotation, {{CARD_RISES, -behind}, {CARD_TURNS, 1.6 * FULL_TURN - 2 * behind, Ease::QuadIn}})
            .key(Prop::Scale,
                 {{CARD_RISES, 1.5}, {CARD_TREMBLES, 1, Ease::QuadOut}, {CARD_TURNS + 1, 0.05, Ease::BackIn}})
            .key(Prop::Alpha, {{CARD_RISES, 0}, {CARD_RISES + 6, strength}});
        for (size_t i = 0; i < ELEMENT_COLOURS.size(); ++i) {
            const Point place = onCircle(static_cast<double>(i) / ELEMENT_COLOURS.size(), 255);
            addSprite(*wheel, "aura", place, ELEMENT_COLOURS.at(i))->setScale(0.2 + 0.4 * strength);
            // Only the leading wheel carries sparks, which gives each light a single head.
            if (lag == 0) addSprite(*wheel, "spark", place);
        }
    }
}

void BuyHeroCardMovie::shine(Color rarity) {
    // The glow gives the rarity away just before the card does.
    track(addSprite(*_scene, "aura", {}, rarity), CARD_TREMBLES)
        .key(Prop::Scale, {{CARD_TREMBLES, 1.2}, {REVEAL, 3}, {REVEAL + 6, 4.6, Ease::CubicOut}, {LAST_FRAME, 4}})
        .key(Prop::Alpha, {{CARD_TREMBLES, 0}, {REVEAL, 1, Ease::QuadIn}});

    const auto light = _scene->add();
    track(light, REVEAL).key(Prop::Scale, {{REVEAL, 0.5}, {REVEAL + 8, 2.1, Ease::CubicOut}});
    // The opposite signs turn the two pictures against each other. The amount also sets the
    // opacity, 0.63 for the faster and 0.35 for the slower.
    for (const double spin : {0.9, -0.5}) {
        const auto rays = addSprite(*light, "rays");
        rays->alpha = 0.7 * std::abs(spin);
        track(rays).key(Prop::Rotation, {{REVEAL, 0}, {LAST_FRAME, spin}});
    }
}

void BuyHeroCardMovie::burst() {
    // Returns the track so that the caller can add keys of its own. Fading starts halfway: a
    // flight of 18 frames begins at 44, starts to fade at 53 and is gone at 62.
    const auto fling = [this](const std::string& picture, Point target, int frames) -> Track& {
        const int end = REVEAL + frames;
        return track(addSprite(*_scene, picture), REVEAL, end)
            .key(Prop::X, {{REVEAL, 0}, {end, target.x, Ease::CubicOut}})
            .key(Prop::Y, {{REVEAL, 0}, {end, target.y, Ease::CubicOut}})
            .key(Prop::Alpha, {{REVEAL + frames / 2, 1}, {end, 0}});
    };

    constexpr int CLOUDS = 8;
    for (int i = 0; i < CLOUDS; ++i)
        fling("smoke", onCircle((i + 0.5) / CLOUDS, 400), 18).key(Prop::Scale, {{REVEAL, 0.6}, {REVEAL + 18, 1.4}});

    // Steps of the golden angle scatter evenly without ever forming spokes.
    constexpr double GOLDEN_TURN = 1 / (std::numbers::phi * std::numbers::phi);
    constexpr int FLAKES = 48;
    for (int i = 0; i < FLAKES; ++i) {
        // The flakes fly for 34 to 44 frames and end 250 to 532 from the centre. As 7 and 11 share
        // no factor, no two of the 48 have both the same spin and the same flight time.
        fling(i % 3 == 0 ? "spark" : "petal", onCircle(i * GOLDEN_TURN, 250 + 6 * i), LAST_FRAME - REVEAL - i % 11)
            .key(Prop::Rotation, {{REVEAL, 0}, {LAST_FRAME, i % 7 - 3.5}});
    }
}

void BuyHeroCardMovie::turnCard(const amf::Value& won) {
    const auto card = _scene->add();
    track(card, CARD_RISES)
        .key(Prop::Scale, {{CARD_RISES, 0.05},
                           {CARD_TREMBLES - 2, 0.9, Ease::BackOut},
                           {CARD_TURNS, 0.78},
                           {REVEAL + 7, 1.25, Ease::BackOut},
                           {LAST_FRAME, 1.3}})
        .key(Prop::Rotation, shaking(CARD_TREMBLES, CARD_TURNS, 0.005, 0.09));

    // Back and face are two children that are squeezed in X one after the other, which looks like
    // a single card turning. The scale and the trembling sit on their common parent and so carry
    // on across the change.
    track(addSprite(*card, "card-back"), 1, REVEAL - 1).key(Prop::ScaleX, {{CARD_TURNS, 1}, {REVEAL, 0, Ease::QuadIn}});

    const auto face = card->add<DetailCard>();
    face->centrePivot();
    face->showInfo(won);
    track(face, REVEAL).key(Prop::ScaleX, {{REVEAL, 0}, {REVEAL + 5, 1, Ease::QuadOut}});
}

void BuyHeroCardMovie::announce(const std::string& caption, int star) {
    constexpr double STAR_STRIDE = 62;
    constexpr int FRAMES_PER_STAR = 3;
    for (int i = 0; i < star; ++i) {
        // A star appears three frames before it lands, and its sound falls on the landing. The
        // sixth lands in frame 53 + 3 * 5 = 68, which leaves twenty frames to look at the result.
        const int lands = FIRST_STAR + FRAMES_PER_STAR * i;
        // Centres the row about 0 for odd and even counts alike: three stars stand at -62, 0 and
        // 62, two at -31 and 31. Dividing by 2.0 keeps the half that an integer division would
        // drop.
        const auto icon = _scene->addAt<Image>({(i - (star - 1) / 2.0) * STAR_STRIDE, 278}, uiTexture("starIcon"));
        icon->centrePivot();
        track(icon, lands - 3)
            .key(Prop::Scale, {{lands - 3, 5}, {lands, 1.8, Ease::QuadIn}})
            .key(Prop::Alpha, {{lands - 3, 0}, {lands, 1}});
        script(lands, [] { SoundManager::playSound("bubble"); });
    }

    const auto nameT = _scene->addAt<TextField>({0, 362}, 560, 96, caption, titleStyle(72, 0xFFF4DA));
    nameT->centrePivot();
    track(nameT, FIRST_STAR)
        .key(Prop::Scale, {{FIRST_STAR, 2}, {FIRST_STAR + 6, 1, Ease::BackOut}})
        .key(Prop::Alpha, {{FIRST_STAR, 0}, {FIRST_STAR + 4, 1}});
}

} // namespace kordane
