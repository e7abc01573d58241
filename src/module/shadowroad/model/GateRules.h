#pragma once

#include <optional>

#include "foundation/vos/model/UserPveGate.h"

namespace kordane {

// The rules of gates and chapters. Every gate record that they are given has its `pveGate`; see `gatesOf`.

inline constexpr int GATE_STARS = 3;

/// The values of a gate's `gateType`.
struct GateType {
    static constexpr int NORMAL = 0;
    static constexpr int BOSS = 1;     ///< closes a group of gates
    static constexpr int BIG_BOSS = 2; ///< closes the chapter
};

enum class BoxStatus { Locked, Opened, Ready };

/// How much of a chapter the player has earned the sight of.
struct ChapterProgress {
    size_t shownCount = 0;           ///< so many gates from the first
    std::optional<size_t> current{}; ///< the one to fight next; none once every boss has fallen
    bool hasBox = false;
};

/// The gate records of a list from the wire. One that lacks its gate is left out, so no view need test for that.
RefList<UserPveGate> gatesOf(const amf::Value& list);
/// The gates that came, as records of `held` where it has one with the same id: those take the new values, so that
/// whoever holds one (a row, a fight that is being set up) sees them.
RefList<UserPveGate> mergedGates(const RefList<UserPveGate>& held, const RefList<UserPveGate>& came);

bool isBoss(const UserPveGate& gate);
/// The day's free fights are used up.
bool isPayFight(const UserPveGate& gate);
/// The crystals that the next fight costs; 0 for a free one.
int fightPrice(const UserPveGate& gate);

/// Gates are revealed group by group, as the bosses that close the groups fall.
ChapterProgress progressOf(const RefList<UserPveGate>& gates);
void openGatesBehindBeatenBosses(const RefList<UserPveGate>& gates);
/// A gate won with a star opens the one after it.
void openGateAfter(const RefList<UserPveGate>& gates, const UserPveGate& won);
BoxStatus boxStatusOf(const RefList<UserPveGate>& gates, bool opened);

} // namespace kordane
