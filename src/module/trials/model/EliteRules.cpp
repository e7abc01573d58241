/*
 * Derives from the gates of an elite chapter what can be done with it as a whole, and builds the
 * texts for its sweep, its possible drops and its loot. The functions keep no state and work on
 * the lists they are given. Both rich texts pass each award through awardMarkup, so colours and
 * fallbacks are the same in both.
 */
#include "module/trials/model/EliteRules.h"

#include <algorithm>
#include <array>

#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"
#include "platform/text/Markup.h"

namespace kordane {

namespace {

std::string awardMarkup(const AwardItem& award, const std::string& suffix) {
    constexpr std::array<Color, 6> STAR_COLOURS{WHITE, 0x00FF00, 0x0000FF, 0x800080, 0xEE6900, 0xFF0000};
    const auto item = DicManager::ins().getItem(award.itemId);
    // Stars count from 1 and the array from 0, so 3 stars take entry 2, 0x0000FF. An item that is
    // not found, or whose star is outside 1 to 6, is written in white.
    const bool known = item && item->star >= 1 && item->star <= std::ssize(STAR_COLOURS);
    const Color colour = known ? STAR_COLOURS[static_cast<size_t>(item->star - 1)] : WHITE;
    return colouredMarkup((item ? item->name : award.name) + suffix + " ", colour);
}

} // namespace

EliteOptions eliteOptionsOf(const RefList<UserPveGate>& gates) {
    const bool anyOpen = std::ranges::any_of(gates, [](const auto& gate) { return fightble(*gate); });
    // True for an empty list as well, which is why both options also require anyOpen. A closed
    // gate that is not won counts against the sweep too.
    const bool allWon = std::ranges::all_of(gates, [](const auto& gate) { return gate->isWin != 0; });
    const bool foughtToday = std::ranges::any_of(gates, [](const auto& gate) { return gate->todayCount > 0; });
    return {.swapble = anyOpen && allWon, .resettable = anyOpen && !allWon && foughtToday};
}

std::string sweepTargetsText(const RefList<UserPveGate>& gates) {
    constexpr int MOST_NAMES = 7;
    std::string text = GUtil::text("swapTgt") + ":\n";
    int named = 0;
    for (const auto& gate : gates) {
        // Closed gates are passed over before the count, so they use up none of the seven names.
        if (!fightble(*gate)) continue;
        text += gate->pveGate->name + "  ";
        if (++named == MOST_NAMES) return text + "...";
    }
    return text;
}

std::string dropsMarkup(const RefList<UserPveGate>& gates) {
    std::string drops;
    for (const auto& gate : gates) {
        for (const auto& award : gate->pveGate->awardTipsList) drops += awardMarkup(*award, "");
    }
    return colouredMarkup(GUtil::text("mayFall") + ":", WHITE) + (drops.empty() ? colouredMarkup("无", WHITE) : drops);
}

std::string lootMarkup(const RefList<AwardItem>& awards) {
    std::string loot;
    for (const auto& award : awards) loot += awardMarkup(*award, "x" + std::to_string(award->displayCount));
    return loot;
}

} // namespace kordane
