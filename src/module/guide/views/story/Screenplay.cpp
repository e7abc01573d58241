/*
 * Fills the seven scenes of the story movie with pictures, keyed motion, sounds and captions. A
 * later picture covers those before it, so the order of the calls is the depth of a scene from
 * back to front. Frame numbers count within the scene, and `scene.length`, which follows from the
 * movie's cut list, stretches the slow camera moves to fit. Sounds, shakes and flashes meet the
 * picture by frame number alone, so moving one moment means moving its companions too.
 */
#include "module/guide/views/story/Screenplay.h"

#include <array>
#include <cmath>
#include <numbers>

#include "component/assets/TextfieldFactory.h"
#include "module/guide/views/ClipPicture.h"
#include "module/guide/views/Starters.h"
#include "platform/display/Quad.h"

namespace kordane::screenplay {

namespace {

constexpr Point MIDDLE = StoryScene::MIDDLE;

/// A piece of the crown, and the beast that swallows it.
struct Shard {
    const char* picture;
    const char* beast;
    Point lair;
};

// The order runs clockwise from the top and serves two scenes: `sealing` turns the index into a
// direction of flight, and `beasts` wakes the lairs in turn. A shard moved in this list needs a
// lair on the matching side, or it would fly off one way and turn up on another.
constexpr std::array<Shard, 5> SHARDS{{
    {"story-shard-thunder", "figure_lion", {320, 200}},
    {"story-shard-fire", "figure_crow", {504, 380}},
    {"story-shard-earth", "figure_ogre", {452, 640}},
    {"story-shard-wind", "figure_tiger", {188, 640}},
    {"story-shard-water", "figure_serpent", {136, 380}},
}};

/// A layer grows as the camera moves in: the nearer, the faster.
void approach(StoryScene& scene, const std::string& picture, double from, double to) {
    // With `from` above `to` the layer shrinks instead; `raid` draws back from the peaks and the
    // village in this way while the demon grows.
    scene.put(picture).key(Prop::Scale, {{1, from}, {scene.length, to}});
}

/// A layer slides past the camera.
Clip::Track& pass(StoryScene& scene, const std::string& picture, Point from, double toX, double scale = 1) {
    return scene.put(picture, from, scale).key(Prop::X, {{1, from.x}, {scene.length, toX}});
}

// Turns a picture through `radians` in all by the scene's last frame, so a longer scene turns it
// more slowly. A negative angle reverses the turn.
Clip::Track& spin(StoryScene& scene, const std::string& picture, Point centre, double radians, double scale = 1) {
    return scene.put(picture, centre, scale).key(Prop::Rotation, {{1, 0}, {scene.length, radians}});
}

// Lights the hearths one after another, six frames apart: with `from` at 114 they start at 114,
// 120 and so on up to 156.
void burn(StoryScene& scene, int from) {
    constexpr std::array<Point, 8> HEARTHS{
        {{160, 600}, {486, 520}, {380, 626}, {40, 630}, {590, 622}, {250, 660}, {60, 740}, {590, 750}}};
    int index = 0;
    for (const Point hearth : HEARTHS) {
        const int lit = from + 6 * index++;
        // A hearth lower on the screen counts as nearer and burns larger: y 600 gives about 0.79,
        // y 750 about 1.24. At y 330 the size would be zero, and above that negative.
        const double size = (hearth.y - 330) / 340;
        // `index` has already moved on here and runs from 1 to 8. It gives the flames periods of
        // 8, 10 or 12 frames and different phases, so that they do not flicker in step.
        scene.put("story-flame", hearth, size)
            .key(Prop::Alpha, {{lit, 0}, {lit + 6, 1}})
            .key(Prop::ScaleY, scene.sway(size * 0.88, size * 1.14, 8 + index % 3 * 2, index))
            .key(Prop::Rotation, scene.sway(-0.08, 0.08, 14, 3 * index));
    }
}

} // namespace

void peace(StoryScene& scene) {
    approach(scene, "story-sky-dawn", 1.02, 1.05);
    pass(scene, "smoke", {520, 170}, 440, 0.8);
    approach(scene, "story-peaks-dawn", 1.02, 1.1);
    pass(scene, "story-mist", {180, 520}, 400);
    approach(scene, "story-village-dawn", 1.02, 1.22);
    // In a scene of 214 frames the second caption comes in at 107. It is the one that speaks of
    // the crown, so rays, crown and sound are set around it, at 104, 108 and 112.
    scene.put("rays", {320, 300}, 0.9)
        .key(Prop::Alpha, {{104, 0}, {134, 0.9}})
        .key(Prop::Rotation, {{104, 0}, {scene.length, 0.7}});
    scene.put("story-crown", {320, 300}, 0.8)
        .key(Prop::Alpha, {{108, 0}, {130, 1}})
        .key(Prop::Y, {{108, 360}, {160, 300, Ease::CubicOut}});
    pass(scene, "story-bough", {170, 110}, 110).key(Prop::Rotation, scene.sway(-0.02, 0.02, 70));
    scene.scatter("petal", 30, {260, 300});
    scene.sound(112, "hpup");
    scene.narrate("群山之间，云岚深处，\n有一座忍者的村落。",
                  "最强的忍者头戴宝冠，人称「岚冠」，\n五代相传，守护此地三百年。");
}

void raid(StoryScene& scene) {
    approach(scene, "story-sky-burning", 1.05, 1.12);
    // Laid between the sky and the peaks, so that the demon rises from behind the mountains.
    scene.put("story-demon")
        .key(Prop::Y, {{30, 760}, {110, 290, Ease::QuadOut}, {scene.length, 270}})
        .key(Prop::Scale, {{30, 0.7}, {110, 0.95}, {118, 1.15, Ease::BackOut}, {scene.length, 1.22}});
    approach(scene, "story-peaks-burning", 1.1, 1.05);
    approach(scene, "story-village-burning", 1.16, 1.05);
    burn(scene, 114);
    pass(scene, "story-mist", {460, 690}, 200).key(Prop::Alpha, {{1, 0.35}});
    scene.scatter("story-ember", 40, {90, -420});
    // `shake` sets its first key two frames after the given one, so 36, 70 and 110 meet the sounds
    // at 38, 72 and 112. The flash peaks at 112 as well, and the flames follow from 114 while it
    // fades.
    scene.shake({36, 70, 110, 126});
    scene.flash(112, 0xFF7A3C);
    scene.sound(38, "earth");
    scene.sound(72, "earth");
    scene.sound(112, "fire");
    scene.narrate("直到血月升起的那一夜，\n大地忽然震动——", "封印崩裂，鬼王破山而出，\n村落化作一片火海。");
}

void sealing(StoryScene& scene) {
    constexpr Point SEAL{350, 290};
    // Here the demon and the ring shrink to nothing and night replaces the fire; at SHATTERED the
    // crown gives way to its shards. The plain frame numbers 70 and 76 below have to stay under
    // SEALED for the keys to ascend.
    constexpr int SEALED = 104;
    constexpr int SHATTERED = 146;

    scene.put("story-sky-burning", MIDDLE, 1.1);
    // The night picture lies on the burning one at the same place and scale, so fading it in
    // changes the light without shifting the view. The flash at SEALED covers the change.
    scene.put("story-sky-night", MIDDLE, 1.1).key(Prop::Alpha, {{SEALED - 2, 0}, {SEALED, 1}});
    scene.put("story-peaks-burning", {320, 670}, 1.1);
    scene.put("story-peaks-night", {320, 670}, 1.1).key(Prop::Alpha, {{SEALED - 2, 0}, {SEALED, 1}});
    scene.put("story-demon", SEAL)
        .key(Prop::Scale, {{1, 1.1}, {70, 1.15}, {SEALED, 0, Ease::BackIn}})
        .key(Prop::Rotation, {{70, 0}, {SEALED, 3, Ease::QuadIn}});
    spin(scene, "seal-ring", SEAL, 7)
        .key(Prop::Scale, {{28, 0}, {52, 1.45, Ease::BackOut}, {76, 1.45}, {SEALED, 0, Ease::QuadIn}});
    spin(scene, "rays", SEAL, -2).key(Prop::Alpha, StoryScene::fade(SEALED - 8, SHATTERED + 30));
    scene.put("story-crown", SEAL, 0.8)
        .key(Prop::Alpha, {{SEALED, 0}, {SEALED + 6, 1}, {SHATTERED - 1, 1}, {SHATTERED, 0}})
        .key(Prop::Rotation, scene.sway(-0.04, 0.04, 4));

    // Cliff and master both slide 30 to the right, so the master does not slip along the rock.
    pass(scene, "story-cliff", {150, 800}, 180);
    pass(scene, "story-master", {96, 548}, 126)
        .key(Prop::Alpha, {{SEALED, 1}, {SHATTERED, 0}})
        .key(Prop::ScaleY, scene.sway(1, 1.015, 24));
    for (size_t i = 0; i < SHARDS.size(); ++i) {
        // Shard 0 flies straight up and the others follow clockwise in steps of 72 degrees. The
        // cosine is negated below because y grows downwards.
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / SHARDS.size();
        // A burst, then a run off the stage. Shard 1 has a sine of about 0.95, so its x goes from
        // 350 to about 474 in 20 frames and ends near 787, past the stage width of 640.
        const auto flight = [&](double from, double direction) -> std::vector<Clip::Key> {
            return {{SHATTERED, from},
                    {SHATTERED + 20, from + 130 * direction, Ease::CubicOut},
                    {scene.length, from + 460 * direction, Ease::QuadIn}};
        };
        // Alpha jumps from 0 to 1 in the same two frames in which the crown drops from 1 to 0, so
        // the shards take its place without a gap.
        spin(scene, SHARDS[i].picture, SEAL, 9)
            .key(Prop::Alpha, {{SHATTERED - 1, 0}, {SHATTERED, 1}})
            .key(Prop::X, flight(SEAL.x, std::sin(angle)))
            .key(Prop::Y, flight(SEAL.y, -std::cos(angle)));
    }
    scene.scatter("spark", 18, {60, -300});
    scene.shake({SEALED - 2, SHATTERED - 2});
    scene.flash(SEALED);
    scene.flash(SHATTERED, 0xFFE9A8);
    scene.sound(30, "jutsu");
    scene.sound(SEALED, "thunder");
    scene.sound(SHATTERED, "critical");
    scene.narrate("五代岚冠燃尽此身，\n将鬼王重新封入山中。", "宝冠却碎作五道流光，\n散落四方。");
}

void beasts(StoryScene& scene) {
    constexpr Point CENTRE{320, 440};
    scene.put(make<Quad>(640, 960, 0x1B1428));
    pass(scene, "story-ridge", {640, 760}, 520).key(Prop::Alpha, {{1, 0.5}});
    spin(scene, "seal-ring", CENTRE, -1, 1.35).key(Prop::Alpha, {{1, 0.3}});
    scene.put("story-crown", CENTRE, 0.6).key(Prop::Alpha, {{96, 0}, {120, 0.45}, {scene.length, 0.1}});

    // The lairs wake 14 frames apart, at 22, 36, 50, 64 and 78. The last beast is out by 88,
    // before the crown begins to show at 96.
    int wakes = 22;
    for (const Shard& shard : SHARDS) {
        // The shards leave the centre together, but each arrives at its own `wakes`. It then
        // swells while the beast, laid over it, grows out of the same spot.
        scene.put(shard.picture, shard.lair)
            .key(Prop::X, {{1, CENTRE.x}, {wakes, shard.lair.x, Ease::QuadInOut}})
            .key(Prop::Y, {{1, CENTRE.y}, {wakes, shard.lair.y, Ease::QuadInOut}})
            .key(Prop::Scale, {{wakes, 0.8}, {wakes + 8, 2.6, Ease::QuadOut}});
        scene.put(shard.beast, shard.lair)
            .key(Prop::Scale, {{wakes, 0}, {wakes + 10, 0.9, Ease::BackOut}, {scene.length, 1}})
            .key(Prop::Y, scene.sway(shard.lair.y - 6, shard.lair.y + 6, 48, wakes));
        scene.sound(wakes, "hit");
        wakes += 14;
    }
    pass(scene, "story-mist", {120, 770}, 480).key(Prop::Alpha, {{1, 0.4}});
    scene.narrate("五只大妖吞下碎片，\n各据一方，祸乱忍界。", "岚冠之位，\n从此空悬十年。");
}

void heirs(StoryScene& scene) {
    scene.put("story-sky-dawn", MIDDLE, 1.05);
    spin(scene, "rays", {320, 420}, 1, 2.2);

    int arrives = 12;
    for (size_t i = 0; i < STARTERS.size(); ++i) {
        const Starter& starter = STARTERS[i];
        // The banners come from the left, the right and the left again. The figure stands on the
        // side its banner came from, the text on the other.
        const double side = i % 2 ? 1 : -1;
        const auto banner = make<Node>();
        banner->y = 170 + 240 * static_cast<double>(i);
        banner->rotation = -0.07;
        // Children are placed around the banner's own centre. It is 840 wide on a stage of 640,
        // which keeps its slanted ends out of sight, and the ink shows 6 above and below the
        // coloured field.
        banner->addAt<Quad>({-420, -108}, 840, 216, INK);
        banner->addAt<Quad>({-420, -102}, 840, 204, starter.colour);
        banner->addAt<TextField>({-side * 150 - 130, -72}, 260, 96, starter.name, titleStyle(80, 0xFFF4DA));
        banner->addAt<TextField>({-side * 150 - 130, 26}, 260, 44, starter.role, outlinedStyle(30));

        scene.track(banner->addAt<ClipPicture>({0, -24}, starter.figure, 0.68))
            .key(Prop::X,
                 {{arrives, side * 420}, {arrives + 18, side * 150, Ease::CubicOut}, {scene.length, side * 116}});
        // The start lies 780 from the middle, more than half the stage plus half the banner (320 +
        // 420), so the banner begins wholly outside.
        scene.put(banner).key(Prop::X, {{arrives, 320 + side * 780}, {arrives + 12, 320, Ease::CubicOut}});
        // Follows the order of STARTERS: a starter added there needs a sound here, or the index
        // runs past the end. The array is temporary, but its pointers lead to literals, which
        // outlive it.
        scene.sound(arrives, std::array{"fire", "water", "earth"}[i]);
        arrives += 30;
    }
    scene.scatter("spark", 22, {340, -60});
    scene.narrate("如今，新一代的忍者\n已经长成。", "他们在等一位引路的人——\n那就是你。");
}

void road(StoryScene& scene) {
    // Nearer layers travel farther in the same time, which gives the depth: the sky moves 36, the
    // ridge 200, the trail 1150, the bamboo 2300.
    pass(scene, "story-sky-night", {340, 480}, 304, 1.1);
    pass(scene, "story-ridge", {640, 560}, 440);
    pass(scene, "story-mist", {600, 620}, 100);
    pass(scene, "story-trail", {900, 700}, -250);
    for (int i = 0; i < 3; ++i) {
        constexpr int STRIDE = 16;
        std::vector<Clip::Key> leaps;
        // The keys start at or before frame 0 and run past the end, so the leaping covers the
        // whole scene. Each runner is 5 frames ahead of the one before, so they do not land
        // together.
        for (int frame = -5 * i; frame < scene.length + STRIDE; frame += STRIDE) {
            leaps.push_back({frame, 664, Ease::QuadIn});
            leaps.push_back({frame + STRIDE / 2, 612, Ease::QuadOut});
        }
        const double place = 430 - 150 * i;
        // The tilt leads the leap by a quarter stride: runner 0 is low at frame 0 and highest at
        // 8, and its tilt turns at 4 and 12. All three end beyond the right edge, the last at 130
        // + 560 = 690.
        scene.put("story-runner" + std::to_string(i))
            .key(Prop::X, {{1, place - 420},
                           {44, place, Ease::QuadOut},
                           {scene.length - 34, place + 30},
                           {scene.length, place + 560, Ease::QuadIn}})
            .key(Prop::Y, leaps)
            .key(Prop::Rotation, scene.sway(0.1, -0.08, STRIDE, 5 * i + STRIDE / 4));
    }
    for (const double left : {900, 2000}) pass(scene, "story-bamboo", {left, 480}, left - 2300);
    scene.scatter("petal", 20, {-700, 120});
    scene.sound(16, "wind");
    scene.narrate("踏上影之路，\n夺回五枚碎片。", "重铸宝冠，\n成为第六代岚冠！");
}

void title(StoryScene& scene) {
    constexpr Point LOGO{320, 230};
    scene.put("story-road").key(Prop::Scale, {{1, 1.15}, {scene.length, 1, Ease::QuadOut}});
    spin(scene, "rays", LOGO, 0.6, 1.3).key(Prop::Alpha, {{22, 0}, {36, 0.8}});
    scene.put("title-logo", LOGO)
        .key(Prop::Alpha, {{12, 0}, {20, 1}})
        .key(Prop::Scale, {{12, 2.6}, {24, 1, Ease::QuadIn}});
    // The logo lands under this flash. Logo, rays and flash are done by frame 38, well before
    // frame 57, where a skipped movie enters the scene.
    scene.flash(24, 0xFFE9A8);
    scene.sound(22, "opennew");
}

} // namespace kordane::screenplay
