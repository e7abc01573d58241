/*
 * Runs the opening of a fight on a fixed clock: the cards slide in from 0.5s, the "vs" drops at 1s
 * and the caller's callback runs at 1.9s. play() relies on the hidden state that the constructor
 * and stop() leave behind.
 */
#include "module/fight/views/VersusIntro.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "foundation/vos/fight/FightRole.h"
#include "platform/tween/Tween.h"

namespace kordane {

namespace {

constexpr double CENTER_POS = 215;
constexpr double TOP_OFF = 35;
constexpr double BOTTOM_OFF = 673;

void slideCaptainIn(DetailCard& card, const amf::Value& side, double fromX, Seconds duration) {
    const auto roles = side.list<FightRole>();
    // A side without roles has no captain to show, and its card stays hidden.
    if (roles.empty()) return;
    card.showInfo(roles.back());
    card.x = fromX;
    tween(card, duration).delay(0.5s).to(Prop::X, CENTER_POS).ease(Ease::BackOut).onUpdate([&card](double) {
        // Shown only once the tween moves, so the card is not seen waiting during the delay.
        card.visible = true;
    });
}

} // namespace

VersusIntro::VersusIntro()
    : _enemyCard(addAt<DetailCard>({0, TOP_OFF})),
      _selfCard(addAt<DetailCard>({0, BOTTOM_OFF})),
      _vs(addAt<Image>({320, 480}, uiTexture("vs"))) {
    touchable = false;
    _enemyCard->setScale(0.75);
    _selfCard->setScale(0.75);
    _vs->centrePivot();
    // Has to come last, because it walks the children and resets both cards.
    stop();
}

void VersusIntro::play(const amf::Value& fightData, Callback<> over) {
    slideCaptainIn(*_enemyCard, fightData["passFihgtRoles"], 840, 0.35s);
    slideCaptainIn(*_selfCard, fightData["actFightRoles"], -212, 0.38s);
    delayCall(*this, 1s, [this] { land(); });
    delayCall(*this, 1.9s, std::move(over));
}

void VersusIntro::stop() {
    cancelAll();
    for (const auto& piece : children()) {
        // The slides and the drop run on the pieces themselves. Left alive, a slide would make its
        // card visible again.
        killTweens(*piece);
        piece->visible = false;
    }
    _enemyCard->reset();
    _selfCard->reset();
}

void VersusIntro::land() {
    _vs->visible = true;
    _vs->setScale(6.8);
    tween(*_vs, 0.4s).to(Prop::Scale, 1.9).ease(Ease::BounceOut);
    SoundManager::playSound("vs");
}

} // namespace kordane
