#pragma once

#include "component/frame/CardFrame.h"
#include "foundation/vos/fight/FightRole.h"
#include "module/fight/model/RoleRow.h"
#include "platform/controls/ProgressBar.h"
#include "platform/core/Time.h"

namespace kordane {

/// One combatant on the scene: picture, frame, life bar, buff icons and death cover. It knows no rule. The playback
/// writes the record's values into `roleData` and calls an animation, which ends with the card on its home point.
class RoleCard : public Node {
public:
    /// Its part of an action is over. Casts and `dead` do not send it.
    static constexpr EventType<> COMPLETE{"complete"};

    RoleCard();

    /// Its own copy, so that a replay starts from the record again.
    FightRole roleData;

    void initCard(const FightRole& role);
    /// Leaves the scene with nothing running and no picture held, to be bound again later.
    void retire();

    const RoleRow& targetRole() const { return _targetRole; }
    /// A vice-captain or captain, whose card is big.
    bool isLead() const { return _isLead; }
    bool hasFallen() const { return _deadCover->visible; }

    Point getHomePoint() const { return _home; }
    void setHomePoint(Point point);
    /// Walks to the slot of that position on its own side.
    void changePos(int slot);

    void updateBlood();
    void setBuff(std::string_view key);

    void commonAttack();
    void releaseJutsu() { cast(0.3s, 0.2s); }
    void addLifeAction() { cast(0.18s, 0.15s); }
    void jutsuAttack();

    void commonHurt();
    void criticalHurt();
    void jutsuHurt(std::string_view element);
    /// With `delay` it ends as late as the victims of a jutsu do.
    void dodge(bool delay = false);
    void jutsuRecover() { recover(0.5s); }
    void commonRecover() { recover(0.4s); }

    void dead();
    void reborn();

private:
    /// The sign of y in which its enemies stand.
    double forward() const { return roleData.selfSide ? -1 : 1; }

    void showEffect(std::string_view key);
    void cast(Seconds swell, Seconds shrink);
    void takeHit(std::string_view effect, std::string_view sound);
    void recoil(double distance, Seconds duration);
    void recover(Seconds rest);
    void standUp();
    void backHome();
    void fallIfLifeless();

    void onTweenComplete();
    void delayComplete(Seconds rest = 0.5s);
    void jutsuComplete();
    void changePosComplete();

    Ref<Node> _box;
    Ref<Image> _picture;
    Ref<CardFrame> _frame;
    Ref<ProgressBar> _lifeBar;
    Ref<Node> _buffs;
    Ref<Image> _deadCover;

    RoleRow _targetRole;
    Point _home;
    bool _isLead = false;
};

} // namespace kordane
