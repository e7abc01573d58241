/*
 * Plays short effect clips on top of a node, with speed and placement taken from one table. A
 * finished clip removes itself from its parent, and a clip without a parent counts as free, so
 * `showEff` makes a new one only when all clips of that effect are in use. The atlases must be
 * queued and loaded before the first effect is shown.
 */
#include "module/fight/views/EffectMovieManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "component/assets/AssetUtil.h"

namespace kordane {

namespace {

struct EffectPlace {
    Point corner;
    double scale;
};

struct Effect {
    std::string_view key;
    double fps;
    EffectPlace normal;
    // Rows that give no second place, such as "hit", look the same on a lead.
    EffectPlace big = normal;
};

constexpr auto EFFECTS = std::to_array<Effect>({
    {"addLife", 22, {{-9, -32}, 2}},
    {"hit", 38, {{-13, 10}, 2.2}},
    {"cmAttack", 40, {{-31, -62}, 1.76}},
    {"releaseJutsu", 17, {{-32, -69}, 2.3}},
    {"thunder2", 22, {{-8, -8}, 1.8}, {{0, -1}, 2}},
    {"earth2", 24, {{-60, -34}, 1.8}, {{-60, -35}, 2.1}},
    {"fire3", 24, {{-13, -8}, 1.72}, {{-10, 12}, 1.9}},
    {"water3", 24, {{-30, -110}, 2}, {{-40, -120}, 2.3}},
    {"wind3", 24, {{-40, -30}, 1.6}, {{-43, -30}, 1.7}},
});

Ref<EfMc> makeEffectClip(const Effect& effect, bool isLead) {
    const EffectPlace& place = isLead ? effect.big : effect.normal;
    auto clip = make<EfMc>(AssetUtil::ins().uiAsset.getTextures(effect.key), effect.fps);
    clip->setPosition(place.corner);
    clip->setScale(place.scale);
    // The listener holds a raw pointer: a `Ref` stored in the clip's own listener would keep the
    // clip alive for good.
    clip->listen(*clip, MovieClip::COMPLETE, [self = clip.get()] { self->removeFromParent(); });
    return clip;
}

} // namespace

void EffectMovieManager::enqueueAtlases() {
    // Only the first call queues anything: 9 effects with 2 files each, 18 in all.
    if (std::exchange(_enqueued, true)) return;
    for (const Effect& effect : EFFECTS) {
        for (const char* ending : {".xml", ".atf"})
            AssetUtil::ins().uiAsset.enqueue(fmt::format("assets/effects/{}{}", effect.key, ending));
    }
}

void EffectMovieManager::showEff(Node& target, std::string_view key, bool isLead) {
    const auto effect = std::ranges::find(EFFECTS, key, &Effect::key);
    // An unknown key shows nothing and is no error.
    if (effect == EFFECTS.end()) return;

    RefList<EfMc>& clips = _clips[effect->key];
    const auto free = std::ranges::find(clips, nullptr, &Node::parent);
    const auto clip =
        target.addChild(free != clips.end() ? *free : clips.emplace_back(makeEffectClip(*effect, isLead)));
    clip->stop();
    clip->play();
}

void EffectMovieManager::stopAll() {
    for (const auto& [key, clips] : _clips) {
        for (const auto& clip : clips) {
            clip->stop();
            // Taking the clip off its parent also makes it free for the next `showEff`.
            clip->removeFromParent();
        }
    }
}

} // namespace kordane
