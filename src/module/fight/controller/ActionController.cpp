/*
 * Plays one action of a fight on the role cards and reports when it is over. `start` picks a
 * branch by the action's id; the branches go through the targets with `affectTargets`, which sets
 * life and starts animations, and hand the last animated card to `waitFor`. That card's `COMPLETE`
 * leads to `finish`, as does any case with nothing to wait for. Delayed effects read `_actor` and
 * `_action` when they run, so both must stay unchanged until then.
 */
#include "module/fight/controller/ActionController.h"

#include <algorithm>
#include <array>
#include <optional>

#include "module/fight/model/BuffTypeConst.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/FightView.h"
#include "module/fight/views/MesgText.h"
#include "platform/display/Juggler.h"

namespace kordane {

namespace {

/// From a cast to its effect.
constexpr Seconds JT_DELAY = 0.6s;
// Counted from the same moment as `JT_DELAY`, so the name appears 0.2 s before a delayed effect
// lands.
constexpr Seconds BANNER_DELAY = 0.4s;

// Heal and Revive have a target routine each. Hurt and Attack share `hurtTargets` and differ in
// the movement of the actor. Revive alone acts without waiting for `JT_DELAY`.
enum class JutsuBranch { Heal, Hurt, Attack, Revive };

// An empty `buff` means that the jutsu leaves no buff on its targets. `text` is not read for
// Revive.
struct JutsuLook {
    int type;
    JutsuBranch branch;
    MesgKind text{};
    std::string_view buff{};
};

// Searched by the action's type, not its id. A type without a row, such as 4, ends the action at
// once.
constexpr auto JUTSU_LOOKS = std::to_array<JutsuLook>({
    {1, JutsuBranch::Heal, MesgKind::ADD_ATTACK, BuffTypeConst::ADD_ATTACK},
    {2, JutsuBranch::Heal, MesgKind::ADD_DEFENCE, BuffTypeConst::ADD_DEFENCE},
    {3, JutsuBranch::Heal, MesgKind::ADD_LIFE_ALONE, BuffTypeConst::ADD_LIFE},
    {5, JutsuBranch::Hurt, MesgKind::SHARE_LIFE_FRONT, BuffTypeConst::SHARE_LIFE_FRONT},
    {6, JutsuBranch::Hurt, MesgKind::REBOUND, BuffTypeConst::REBOUND},
    {7, JutsuBranch::Hurt, MesgKind::BREAK_DEFENCE, BuffTypeConst::BREAK_DEFENCE},
    {8, JutsuBranch::Heal, MesgKind::PRAY, BuffTypeConst::PRAY},
    {9, JutsuBranch::Revive},
    {10, JutsuBranch::Hurt, MesgKind::STEAL_LIFE},
    {11, JutsuBranch::Hurt, MesgKind::DEAD_COURSE, BuffTypeConst::DEAD_COURSE},
    {12, JutsuBranch::Hurt, MesgKind::DIE_TOGETHER},
    {13, JutsuBranch::Attack, MesgKind::REDUCE_LIFE},
    {14, JutsuBranch::Heal, MesgKind::ADD_LIFE},
    {15, JutsuBranch::Heal, MesgKind::ADD_ACCURACY},
    {16, JutsuBranch::Heal, MesgKind::ADD_DODGE},
    {17, JutsuBranch::Heal, MesgKind::ADD_CRITICAL},
    {18, JutsuBranch::Heal, MesgKind::ADD_TOUGHNESS},
});

/// What a hit says, given what a plain one would; nothing for a type that does not hurt.
std::optional<MesgKind> textOfHit(const Target& target, MesgKind plain) {
    // Only a plain hit takes the caller's text. The other types bring their own, so a rebound
    // within a `BREAK_DEFENCE` jutsu still says `REBOUND`.
    switch (target.type) {
        case ActionInfoConst::HIT_PLAIN:
            return plain;
        case ActionInfoConst::HIT_SHARE_HURT:
            return MesgKind::SHARE_LIFE_FRONT;
        case ActionInfoConst::HIT_REBOUND:
            return MesgKind::REBOUND;
        case ActionInfoConst::HIT_STEAL_LIFE:
            return MesgKind::STEAL_LIFE;
        default:
            return {};
    }
}

/// Sets the life and shows the text; tells whether the hit was a critical one.
bool landHit(const Target& target, RoleCard& card, MesgKind text) {
    // A critical flag counts only with the plain damage text. A critical rebound, for one, neither
    // shakes the view nor plays the critical animation.
    const bool critical = target.critical && text == MesgKind::REDUCE_LIFE;
    card.roleData.life = lifeLeft(target);
    MesgText::show(card, text, target.hp, critical);
    if (critical) FightView::ins().shake();
    return critical;
}

// Returns true so that an effect can pass the result on: a dodge is an animation that can be
// waited for, though the life stays as it was.
bool dodgeHit(RoleCard& card, bool delay) {
    card.dodge(delay);
    MesgText::show(card, MesgKind::MISS);
    return true;
}

} // namespace

// Null if the action has no `to` or its target list is empty.
Ref<Target> firstTargetOf(const Action& action) {
    return action.to && !action.to->targets.empty() ? action.to->targets.front() : nullptr;
}

// `action` must not be null. An id that matches none of the four constants is taken for a jutsu.
void ActionController::start(Ref<RoleCard> fromCard, Ref<Action> action) {
    _actor = std::move(fromCard);
    _action = std::move(action);
    // Here and in other branches `COMPLETE` goes out before `start` returns, so a listener has to
    // be attached beforehand.
    if (!_actor) return finish();

    if (_action->id == ActionInfoConst::COMMON_ATTACK) {
        commonAttack();
    } else if (_action->id == ActionInfoConst::CHANGE_POS) {
        changePos();
    } else if (_action->id == ActionInfoConst::DEAD) {
        death();
    } else if (_action->id == ActionInfoConst::RECOVER) {
        recover();
    } else {
        jutsu();
    }
    // A recovery or a delayed jutsu has not landed yet, so this draws the actor's life from before
    // the effect.
    _actor->updateBlood();
}

void ActionController::commonAttack() {
    _actor->commonAttack();
    const auto last = affectTargets([](const Target& target, RoleCard& card) {
        if (target.miss) return dodgeHit(card, false);
        const auto text = textOfHit(target, MesgKind::REDUCE_LIFE);
        // A target type without a text changes nothing on the card and doesn't count as animated.
        if (text) landHit(target, card, *text) ? card.criticalHurt() : card.commonHurt();
        return text.has_value();
    });
    // If no target was animated, the action lasts as long as the actor's own attack.
    waitFor(last ? last : _actor);
}

void ActionController::changePos() {
    const auto destination = firstTargetOf(*_action);
    if (!destination) return finish();

    // Read before the actor moves, because an occupant is sent to this slot. With the actor in 2
    // and the destination 5, the card in 5 goes to 2.
    const int oldSlot = _actor->roleData.position;
    auto occupant =
        _action->to->key == To::NOBODY ? nullptr : FightDataCenter::ins().getRoleCardByKey(destination->key);
    // The destination's key can be the actor's own. Without this line the actor would be moved a
    // second time, back to its old slot.
    if (occupant == _actor) occupant = nullptr;
    _actor->changePos(toInt(destination->pos));
    if (occupant) occupant->changePos(oldSlot);
    waitFor(occupant ? occupant : _actor);
}

// The effect returns false for every target, so `affectTargets` yields null and the action is over
// at once, without waiting for `dead`.
void ActionController::death() {
    waitFor(affectTargets([](const Target& target, RoleCard& card) {
        const bool cursed = target.type == ActionInfoConst::HIT_DEAD_CURSE;
        card.roleData.life = lifeLeft(target);
        card.updateBlood();
        if (cursed) MesgText::show(card, MesgKind::DEAD_COURSE);
        // A curse kills whatever life is left; other targets die only at 0 or less.
        if (cursed || card.roleData.life <= 0) card.dead();
        return false;
    }));
}

// Plays on the actor first and reaches the targets after `JT_DELAY`. The empty buff leaves theirs
// untouched.
void ActionController::recover() {
    _actor->addLifeAction();
    delayCall(*this, JT_DELAY, [this] { healTargets(MesgKind::ADD_LIFE, {}, &RoleCard::commonRecover); });
}

void ActionController::jutsu() {
    const auto look = std::ranges::find(JUTSU_LOOKS, _action->type, &JutsuLook::type);
    if (look == JUTSU_LOOKS.end()) return finish();

    // A jutsu without a name gets neither mask nor banner, but its effect still runs.
    if (const std::string name = _actor->targetRole().jutsuName(_action->id); !name.empty()) {
        FightView::ins().showJutsuMask();
        delayCall(*this, BANNER_DELAY, [this, name] { FightView::ins().showJutsuName(*_actor, name); });
    }

    // Returns before the actor's movement and the delay, so the targets are revived right away.
    if (look->branch == JutsuBranch::Revive) return reviveTargets();
    look->branch == JutsuBranch::Attack ? _actor->jutsuAttack() : _actor->releaseJutsu();
    // `look` points into the constant table, which outlives the delay, so capturing the iterator
    // is enough.
    delayCall(*this, JT_DELAY, [this, look] {
        if (look->branch == JutsuBranch::Heal) return healTargets(look->text, look->buff, &RoleCard::jutsuRecover);
        hurtTargets(look->text, look->buff);
    });
}

void ActionController::hurtTargets(MesgKind kind, std::string_view buff) {
    const auto last = affectTargets([&](const Target& target, RoleCard& card) {
        card.bringToFront();
        // A target that dodges gets no buff and causes no shake.
        if (target.miss) return dodgeHit(card, true);
        const auto text = textOfHit(target, kind);
        if (text) {
            landHit(target, card, *text);
            card.jutsuHurt(_actor->targetRole().actJutsuElement);
        }
        // Not tied to `text`: a target whose type does not hurt can still receive the buff, and it
        // shakes the view as well.
        if (!buff.empty()) card.setBuff(buff);
        FightView::ins().shake(0.19s, 0s, 3);
        return text.has_value();
    });
    // Null when no target was hurt or dodged; `waitFor` then ends the action.
    if (last) last->updateBlood();
    waitFor(last);
}

// Recovery and healing jutsus share everything but the card's movement, which comes in as a member
// function. Every target found counts as animated, so the last of them is waited for.
void ActionController::healTargets(MesgKind kind, std::string_view buff, void (RoleCard::*animation)()) {
    waitFor(affectTargets([&](const Target& target, RoleCard& card) {
        card.roleData.life = lifeLeft(target);
        card.updateBlood();
        MesgText::show(card, kind, target.hp);
        if (!buff.empty()) card.setBuff(buff);
        card.bringToFront();
        (card.*animation)();
        return true;
    }));
}

void ActionController::reviveTargets() {
    waitFor(affectTargets([](const Target& target, RoleCard& card) {
        // The life is set before `reborn`, so the card already has it when it comes back.
        card.roleData.life = lifeLeft(target);
        card.reborn();
        return true;
    }));
}

// Runs the effect on the targets in order, skipping keys without a card, and returns the last card
// for which it was true. If the effect gives true, true, false for three targets, the second card
// is returned. Null means that there is nothing to wait for.
Ref<RoleCard> ActionController::affectTargets(const Effect& effect) const {
    if (!_action->to) return nullptr;
    Ref<RoleCard> last;
    for (const auto& target : _action->to->targets) {
        const auto card = FightDataCenter::ins().getRoleCardByKey(target->key);
        if (card && effect(*target, *card)) last = card;
    }
    return last;
}

// Listens to this one card only. The animations of the other targets are not waited for, so the
// action's length hangs on the last one.
void ActionController::waitFor(const Ref<RoleCard>& card) {
    if (!card) return finish();
    listen(*card, RoleCard::COMPLETE, [this] { finish(); });
}

void ActionController::finish() {
    cancelAll();
    // Set before the dispatch, so that listeners of `COMPLETE` already find the action over.
    _over = true;
    // Every ending passes here, so the mask that `jutsu` may have shown is taken away in each
    // case.
    FightView::ins().hideJutsuMask();
    dispatch(COMPLETE);
}

} // namespace kordane
