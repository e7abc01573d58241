#pragma once

#include <optional>

#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/dic/PveGate.h"
#include "foundation/vos/model/UserBase.h"
#include "platform/amf/Value.h"

namespace kordane {

/// What a fought fight brought the player. The server has granted it all when its record comes; the client books it
/// then, once, and the result panels only show it, however often the fight is replayed.
struct FightGains {
    /// `gate` is the dictionary row of the gate fought, if a gate was: a won gate gives the gold and experience it
    /// names. An arena fight gives repute and never energy back.
    static FightGains of(const amf::Value& record, const PveGate* gate, bool arena);

    /// Books the gains into the held player. A new level's record replaces the held one first; it holds none of the
    /// fight's gold and experience.
    void book() const;

    bool won = false;
    int money = 0;
    int exp = 0;
    RefList<AwardItem> awards;
    std::optional<int> repute; ///< in arena fights only
    int backEnergy = 0;        ///< given back after a lost gate fight
    Ref<UserBase> raisedUser;  ///< the player's record at a new level
};

} // namespace kordane
