/*
 * Derives from gate records how much of a chapter shows, what the next fight costs and how its box
 * stands. The order of a list matters: a boss closes the gates before it, and opening a gate looks
 * at the one just ahead of it. gatesOf drops records without a pveGate, which the price, boss and
 * progress rules read without a test. Merging and opening change the shared records in place.
 */
#include "module/shadowroad/model/GateRules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/Prices.h"

namespace kordane {

RefList<UserPveGate> gatesOf(const amf::Value& list) {
    RefList<UserPveGate> gates = list.list<UserPveGate>();
    std::erase_if(gates, [](const auto& gate) { return !gate->pveGate; });
    return gates;
}

// The answer decides order and membership: with 1 and 2 held and 2 and 3 coming in, the result is
// the held record 2 with new values, then the new record 3, and 1 is left out.
RefList<UserPveGate> mergedGates(const RefList<UserPveGate>& held, const RefList<UserPveGate>& came) {
    RefList<UserPveGate> merged;
    for (const auto& gate : came) {
        const auto same = std::ranges::find_if(held, [&gate](const auto& each) { return each->id == gate->id; });
        if (same == held.end()) {
            merged.push_back(gate);
        } else {
            ObjectUtils::copyObj(gate, *same);
            merged.push_back(*same);
        }
    }
    return merged;
}

bool isBoss(const UserPveGate& gate) {
    return gate.pveGate->gateType > GateType::NORMAL;
}

bool isPayFight(const UserPveGate& gate) {
    return gate.todayCount >= gate.pveGate->perdayCount;
}

// With 3 fights a day, the fourth is the first paid one and is priced with paidToday 0; after 5
// fights it is 2.
int fightPrice(const UserPveGate& gate) {
    const int paidToday = toInt(static_cast<Number>(gate.todayCount) - gate.pveGate->perdayCount);
    return isPayFight(gate) ? doublingPrice(gate.pveGate->gameMoney, paidToday) : 0;
}

// Take six gates with bosses at indexes 2 and 5, so both groups have 3. With no boss beaten, extra
// is 2 and 3 gates show; with a star on gate 0 only, current is 1. Once the first boss falls,
// extra is 3, all 6 show and current is 3. After the second, extra is 0 and there is no current.
ChapterProgress progressOf(const RefList<UserPveGate>& gates) {
    ChapterProgress progress;
    std::vector<size_t> groupSizes;
    size_t groupStart = 0;
    size_t beatenBosses = 0;
    size_t lastBeaten = 0;
    for (size_t i = 0; i < gates.size(); ++i) {
        if (!isBoss(*gates[i])) continue;
        // Counts from the group's start up to and including this boss, and moves the start behind
        // it: 3 - 0, then 6 - 3.
        groupSizes.push_back(i + 1 - std::exchange(groupStart, i + 1));
        if (gates[i]->star <= 0) continue;
        ++beatenBosses;
        lastBeaten = i;
        progress.hasBox |= gates[i]->pveGate->gateType == GateType::BIG_BOSS;
    }

    // The first gate always shows, so the first group adds one row less than it has.
    const size_t extra = beatenBosses < groupSizes.size() ? groupSizes[beatenBosses] - (beatenBosses == 0 ? 1 : 0) : 0;
    progress.shownCount = std::min(gates.size(), lastBeaten + extra + 1);
    if (extra == 0) return progress;

    // Walks back over the gates without stars, so next ends just behind the last one that has
    // some.
    size_t next = progress.shownCount;
    while (next > 0 && gates[next - 1]->star <= 0) --next;
    // Stays within the shown gates even if all of them have stars. An extra above 0 means that at
    // least one shows, so the subtraction cannot wrap.
    progress.current = std::min(next, progress.shownCount - 1);
    return progress;
}

void openGatesBehindBeatenBosses(const RefList<UserPveGate>& gates) {
    for (size_t i = 1; i < gates.size(); ++i) {
        if (isBoss(*gates[i - 1]) && gates[i - 1]->star > 0) gates[i]->isOpen = 1;
    }
}

// Matched by pveGateId, not by record, so won need not be an element of the list. The last gate
// has none behind it and opens nothing.
void openGateAfter(const RefList<UserPveGate>& gates, const UserPveGate& won) {
    for (size_t i = 1; i < gates.size(); ++i) {
        if (gates[i - 1]->pveGateId == won.pveGateId) gates[i]->isOpen = 1;
    }
}

BoxStatus boxStatusOf(const RefList<UserPveGate>& gates, bool opened) {
    if (opened) return BoxStatus::Opened;
    const bool perfect = std::ranges::all_of(gates, [](const auto& gate) { return gate->star >= GATE_STARS; });
    return perfect ? BoxStatus::Ready : BoxStatus::Locked;
}

} // namespace kordane
