/*
 * Plays one combatant's animations on the fight scene and reports when each is over. The fight
 * playback writes new values into roleData and then calls an animation, which computes its targets
 * from the card's current x and y, so every action has to begin on the home point. Attacks, hits,
 * dodges, recoveries and the rebirth end in onTweenComplete, some by way of delayComplete, and
 * send COMPLETE; casts end in jutsuComplete, which sends nothing. Death is not an animation of its
 * own: the closing steps look at roleData.life and let the card fall.
 */
#include "module/fight/views/RoleCard.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/base/CustomProgressBar.h"
#include "foundation/consts/GameConst.h"
#include "foundation/consts/JutsuTypeConst.h"
#include "foundation/consts/RoleTypeConst.h"
#include "foundation/consts/SoundConst.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/EffectMovieManager.h"
#include "module/fight/views/FightView.h"
#include "platform/tween/Timeline.h"

namespace kordane {

namespace {

struct CardGeometry {
    double scale;
    Size area;
    Point lifeBar;
};

constexpr CardGeometry NORMAL_CARD{0.46, {132, 155}, {2, 158}};
constexpr CardGeometry BIG_CARD{0.55, {158, 186}, {6, 188}};
constexpr double PORTRAIT_SCALE = 1.152;

/// From the start of an action until its target is seen to react.
constexpr Seconds REACTION_DELAY = 0.2s;

struct ElementHit {
    std::string_view element;
    std::string_view effect;
    std::string_view sound;
};

constexpr auto ELEMENT_HITS = std::to_array<ElementHit>({
    {JutsuTypeConst::WATER, "water3", "water"},
    {JutsuTypeConst::FIRE, "fire3", "fire"},
    {JutsuTypeConst::EARTH, "earth2", "earth"},
    {JutsuTypeConst::WIND, "wind3", "wind"},
    {JutsuTypeConst::THUNDER, "thunder2", "thunder"},
});
// Used when the element of a jutsu is not in the table: the plain hit effect with the critical
// sound.
constexpr ElementHit NO_ELEMENT_HIT{"", "hit", SoundConst::CRITICAL};

constexpr double degrees(double angle) {
    return angle * std::numbers::pi / 180;
}

} // namespace

// The box is shifted by about half of NORMAL_CARD's area (132 / 2 = 66, 155 / 2 = 77.5), so a
// normal card turns and swells about its middle. _box must stay declared before the other parts,
// because their initialisers add to it.
RoleCard::RoleCard()
    : _box(addAt({-66, -77})),
      _picture(_box->addAt<Image>({2, 2})),
      _frame(_box->add<CardFrame>()),
      _lifeBar(_box->add<CustomProgressBar>("lifeBar", 120, 10)),
      _buffs(_box->addAt({8, 8})),
      _deadCover(_box->addAt<Image>({-1, -1}, uiTexture("deadCover"))) {
    touchable = false;
}

// Binds the card to a role and clears what an earlier binding left: buffs, death cover, hidden
// life bar. A picture that is not loaded leaves the portrait as it was, which after retire() is
// empty.
void RoleCard::initCard(const FightRole& role) {
    roleData = role;
    _targetRole = RoleRow::of(role.roleType == RoleTypeConst::HERO, role.roleId);
    if (const auto& item = _targetRole.item) {
        const AssetManager& pictures = AssetUtil::ins().fightAsset;
        if (pictures.hasTexture(item->pic)) _picture->setTexture(pictures.getTexture(item->pic));
        _frame->setColor(item->star);
        _frame->setHeroType(_targetRole.heroType);
        _frame->setStage(item->stage);
    }

    _isLead = role.position >= GameConst::PARTNER_POSITION;
    const CardGeometry& geometry = _isLead ? BIG_CARD : NORMAL_CARD;
    // The portrait has a scale of its own on top of the card's: 0.46 * 1.152 = 0.53 for a normal
    // card, 0.55 * 1.152 = 0.63 for a big one.
    _picture->setScale(geometry.scale * PORTRAIT_SCALE);
    _frame->setScale(geometry.scale);
    _deadCover->setSize(geometry.area);
    _lifeBar->setPosition(geometry.lifeBar);

    _buffs->removeChildren();
    standUp();
    updateBlood();
}

void RoleCard::retire() {
    cancelAll();
    // The fade started in dead() has the cover as its target, not the card, so it is stopped
    // separately.
    killTweens(*_deadCover);
    backHome();
    // backHome() does not touch alpha, and a dodge cut short would leave the card half transparent
    // for its next role.
    alpha = 1;
    _picture->setTexture({});
    removeFromParent();
}

void RoleCard::setHomePoint(Point point) {
    setPosition(_home = point);
}

void RoleCard::changePos(int slot) {
    // The position is written first, since homePointOf reads it from roleData. _home changes
    // before the walk starts, so a backHome() on the way would jump to the new slot, not the old
    // one.
    roleData.position = slot;
    _home = FightDataCenter::homePointOf(roleData);
    tween(*this, 0.8s).moveTo(_home).then([this] { changePosComplete(); });
    SoundManager::playSound(SoundConst::SHOW);
}

void RoleCard::updateBlood() {
    // The cast keeps the fraction: 30 of 120 gives 0.25. A role that began with no life shows an
    // empty bar instead of dividing by zero.
    _lifeBar->setValue(roleData.beginLife > 0 ? static_cast<double>(roleData.life) / roleData.beginLife : 0);
}

void RoleCard::setBuff(std::string_view key) {
    constexpr size_t ICONS_PER_ROW = 4; // a fifth would lie on the neighbour's card
    // Counted before the new icon is added. With five icons present the sixth gets column 1, row
    // 1; at a width of 20 that is the point (23, 23).
    const size_t column = _buffs->children().size() % ICONS_PER_ROW;
    const size_t row = _buffs->children().size() / ICONS_PER_ROW;
    const auto icon = _buffs->add<Image>(uiTexture(key));
    icon->setPosition(Point{1.0 * column, 1.0 * row} * (icon->width() + 3));
}

void RoleCard::commonAttack() {
    showEffect("cmAttack");
    const auto swing = timeline(*this);
    // forward() mirrors the swing for the two sides: an own card tilts by -7.9 degrees, then
    // lunges 35 up while turning to 15.5.
    swing->append(*this, 0.15s).to(Prop::Rotation, degrees(7.9) * forward());
    swing->append(*this, 0.12s)
        .to(Prop::Y, y + 35 * forward())
        .to(Prop::Rotation, degrees(-15.5) * forward())
        .ease(Ease::BackInOut);
    swing->then([this] { onTweenComplete(); });
    SoundManager::playSound(SoundConst::FIGHT);
}

void RoleCard::jutsuAttack() {
    showEffect("releaseJutsu");
    const auto thrust = timeline(*this);
    thrust->append(*this, 0.3s).to(Prop::Scale, 1.3).to(Prop::Y, y - 6 * forward());
    // Both steps are measured from the y at the call: 6 back, then 10 forward of the start. The
    // card thus ends off its place, and jutsuComplete() puts it back.
    thrust->append(*this, 0.17s).to(Prop::Scale, 1).to(Prop::Y, y + 10 * forward());
    thrust->then([this] { jutsuComplete(); });
    SoundManager::playSound(SoundConst::JUTSU);
}

void RoleCard::commonHurt() {
    takeHit("hit", SoundConst::HIT);
    recoil(10, 0.2s);
}

void RoleCard::criticalHurt() {
    takeHit("hit", SoundConst::CRITICAL);
    recoil(16, 0.3s);
}

// Plays the common hit sound and the element's own. The recoil ends 0.5s after the call, and
// delayComplete() then rests another 0.5s before COMPLETE.
void RoleCard::jutsuHurt(std::string_view element) {
    const auto found = std::ranges::find(ELEMENT_HITS, element, &ElementHit::element);
    const ElementHit& hit = found == ELEMENT_HITS.end() ? NO_ELEMENT_HIT : *found;
    takeHit(hit.effect, SoundConst::HIT);
    SoundManager::playSound(hit.sound);
    tween(*this, 0.3s).delay(REACTION_DELAY).to(Prop::Y, y + 10).ease(Ease::BackInOut).then([this] {
        delayComplete();
    });
}

void RoleCard::dodge(bool delay) {
    const auto sideStep = timeline(*this);
    sideStep->append(*this, 0.3s).delay(REACTION_DELAY).to(Prop::X, x - 10 * forward()).to(Prop::Alpha, 0.5);
    sideStep->append(*this, 0.2s).to(Prop::X, x).to(Prop::Alpha, 1);
    sideStep->then([this, delay] { delay ? delayComplete() : onTweenComplete(); });
}

void RoleCard::dead() {
    // dead() can be reached more than once for the same fall; a cover that is already visible is
    // not faded in again.
    if (!hasFallen()) {
        _deadCover->visible = true;
        _deadCover->alpha = 0;
        tween(*_deadCover, 0.45s).to(Prop::Alpha, 1);
    }
    _lifeBar->visible = false;
    updateBlood();
    if (_isLead && roleData.selfSide) FightDataCenter::ins().isSelfLeadAlive = false;
}

void RoleCard::reborn() {
    showEffect("addLife");
    standUp();
    updateBlood();
    // On a timeline, which takes nothing from the card's other tweens.
    const auto growth = timeline(*this);
    growth->append(*this, 0.4s).to(Prop::Scale, 1.2).ease(Ease::BackInOut);
    growth->then([this] { delayComplete(); });
}

void RoleCard::showEffect(std::string_view key) {
    EffectMovieManager::ins().showEff(*_box, key, _isLead);
}

void RoleCard::cast(Seconds swell, Seconds shrink) {
    showEffect("releaseJutsu");
    const auto pulse = timeline(*this);
    pulse->append(*this, swell).to(Prop::Scale, 1.3);
    pulse->append(*this, shrink).to(Prop::Scale, 1);
    pulse->then([this] { jutsuComplete(); });
    SoundManager::playSound(SoundConst::JUTSU);
}

void RoleCard::takeHit(std::string_view effect, std::string_view sound) {
    showEffect(effect);
    // Falls within the recoil, which starts at 0.2s and ends at 0.4s for a common hit and 0.5s for
    // a critical one. The bar shows the life that roleData holds at that moment.
    delayCall(*this, 0.3s, [this] { updateBlood(); });
    if (roleData.selfSide && roleData.position == GameConst::CAPTAIN_POSITION) FightView::ins().showHitMask();
    SoundManager::playSound(sound);
}

void RoleCard::recoil(double distance, Seconds duration) {
    tween(*this, duration)
        .delay(REACTION_DELAY)
        .to(Prop::Y, y - distance * forward())
        .ease(Ease::BackInOut)
        .then([this] { onTweenComplete(); });
}

void RoleCard::recover(Seconds rest) {
    showEffect("addLife");
    const auto pulse = timeline(*this);
    pulse->append(*this, 0.3s).to(Prop::Scale, 1.05);
    pulse->append(*this, 0.2s).to(Prop::Scale, 1);
    pulse->then([this, rest] { delayComplete(rest); });
    SoundManager::playSound(SoundConst::HPUP);
}

void RoleCard::standUp() {
    _deadCover->visible = false;
    _lifeBar->visible = true;
}

void RoleCard::backHome() {
    setPosition(_home);
    setScale(1);
    rotation = 0;
}

void RoleCard::fallIfLifeless() {
    if (roleData.life <= 0) dead();
}

// The card goes home before COMPLETE is sent, so that an action started by a listener measures
// from the right place.
void RoleCard::onTweenComplete() {
    backHome();
    // Both looks at its life are needed: the next action may take that life, or give it back.
    if (roleData.life <= 0) delayCall(*this, 0.3s, [this] { fallIfLifeless(); });
    dispatch(COMPLETE);
}

// Takes the death cover off during the rest, even from a card without life; onTweenComplete() then
// looks at its life and lets it fall again if need be.
void RoleCard::delayComplete(Seconds rest) {
    backHome();
    standUp();
    delayCall(*this, rest, [this] { onTweenComplete(); });
}

void RoleCard::jutsuComplete() {
    // Only y is restored, as the casts bring the scale back to 1 themselves.
    y = _home.y;
    fallIfLifeless();
}

void RoleCard::changePosComplete() {
    // No backHome() is needed, since the walk ended on _home.
    fallIfLifeless();
    dispatch(COMPLETE);
}

} // namespace kordane
