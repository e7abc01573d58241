#pragma once

#include <optional>

#include "module/pvp/model/ArenaState.h"
#include "platform/core/Event.h"
#include "platform/core/Owner.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The player's standing in the arena as the client holds it: what the server told on entering or on being asked
/// again, and what the answers since have changed. The commands book it and the arena screen shows it.
class ArenaModel : public Owner {
public:
    /// Sent whenever the standing has changed.
    static constexpr EventType<> CHANGED{"arenaChanged"};

    ArenaModel();

    static ArenaModel& ins() { return Scope::get<ArenaModel>(); }

    /// None until the server has told it.
    const std::optional<ArenaState>& state() const { return _state; }

    /// An arena screen starts afresh and waits for the server's word.
    void forget() { _state.reset(); }
    void take(ArenaState state);
    /// A fight was bought; the server tells how many are left now.
    void fightBought(int fightsLeft);
    /// A fight against `target` took place: it used one up, and a win against a better rank swaps the two ranks.
    void fought(const Ref<PvpDTO>& target, bool won);
    /// The last period's award was collected; the next is due then.
    void awardCollected(Number nextAwardTime);

private:
    void changed() const;

    std::optional<ArenaState> _state;
    /// The VIP level of the record last heard: the fights of a day depend on it.
    std::optional<int> _vipLevel;
};

} // namespace kordane
