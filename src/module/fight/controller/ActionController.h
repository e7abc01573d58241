#pragma once

#include "foundation/vos/fight/Action.h"
#include "module/fight/model/ActionInfoConst.h"
#include "module/fight/views/RoleCard.h"

namespace kordane {

/// Plays one action of a fight record on the cards. It decides nothing: every number it shows is the record's.
class ActionController : public EventDispatcher {
public:
    /// Sent once; from within `start` when there is nothing to wait for.
    static constexpr EventType<> COMPLETE{"complete"};

    /// The card may be missing.
    void start(Ref<RoleCard> fromCard, Ref<Action> action);
    bool isOver() const { return _over; }

private:
    /// Shows an action on one target's card, and tells whether that card will signal its end.
    using Effect = std::function<bool(const Target&, RoleCard&)>;

    void commonAttack();
    void changePos();
    void death();
    void recover();
    void jutsu();

    void hurtTargets(MesgKind kind, std::string_view buff);
    void healTargets(MesgKind kind, std::string_view buff, void (RoleCard::*animation)());
    void reviveTargets();

    /// Gives the last card that will signal its end. Targets without a card are passed over.
    Ref<RoleCard> affectTargets(const Effect& effect) const;
    void waitFor(const Ref<RoleCard>& card);
    void finish();

    Ref<RoleCard> _actor;
    Ref<Action> _action;
    bool _over = false;
};

/// None for an action without targets.
Ref<Target> firstTargetOf(const Action& action);
/// The life that a target is left with. The wire's field is unsigned, so a life below 0 arrives wrapped.
inline int lifeLeft(const Target& target) {
    return static_cast<int>(target.leftHp);
}

} // namespace kordane
