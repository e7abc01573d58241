#pragma once

#include "foundation/vos/fight/Action.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/RoleCard.h"
#include "support/client/Driver.h"

namespace kordane {

/// Hand-made fight records. A role's key is its position, plus `ENEMY` on the opponent's side.
namespace staged {

inline constexpr uint32_t ENEMY = 8;
inline constexpr int FULL_LIFE = 1000;

Ref<Action> action(uint32_t actor, Number id, const std::vector<Target>& targets = {}, int type = 0);
/// The actor's active jutsu, with the effect of that type.
Ref<Action> jutsu(uint32_t actor, int type, const std::vector<Target>& targets);
Ref<Action> move(uint32_t actor, uint32_t slot, uint32_t occupant = To::NOBODY);
/// A three-star win of eight heroes over eight monsters, in one round of these actions.
amf::Value record(const RefList<Action>& actions = {});

} // namespace staged

/// The demo player, to whom fights are shown as a fight command would.
struct Battlefield : DemoPlayer {
    using DemoPlayer::DemoPlayer;

    /// Changes to the battle screen and hands the record over.
    void show(const amf::Value& record, Number gateId = 0);
    /// Also waits until the first action has begun.
    void play(const amf::Value& record);
    /// Waits until a result panel is open and at rest.
    bool reachResult(Seconds limit = 15s);

    static Ref<RoleCard> card(uint32_t key) { return FightDataCenter::ins().getRoleCardByKey(key); }
};

} // namespace kordane
