/*
 * Checks the rules for a chapter's gates on hand-made data, with no client or server: strings of
 * star digits become lists of gates, and tables pair them with the expected progress, box status
 * or fight price.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/vos/dic/PveGate.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/shadowroad/model/GateRules.h"
#include "platform/amf/Packet.h"

namespace kordane {

namespace {

/// Eight gates with these stars; the third and the sixth are bosses, the last is the big boss.
RefList<UserPveGate> chapterWithStars(const std::string& stars) {
    RefList<UserPveGate> gates;
    for (size_t i = 0; i < stars.size(); ++i) {
        UserPveGate& gate = *gates.emplace_back(std::make_shared<UserPveGate>());
        gate.star = stars[i] - '0';
        gate.pveGate = std::make_shared<PveGate>();
        // The type comes from the gate's position, so a string may hold at most eight digits.
        gate.pveGate->gateType = "00100102"[i] - '0';
    }
    return gates;
}

// In "32000000" the unbeaten third gate keeps three gates shown and is itself current (index 2).
// One star on it, as in "32100000", shows the gates up to the sixth and moves current to 3.
TEST(GateRules, RevealsAGroupForEachBossBeaten) {
    const struct {
        const char* stars;
        size_t shown;
        std::optional<size_t> current;
        bool hasBox;
    } cases[] = {
        {"", 0, {}, false},        {"00", 1, {}, false},      {"00000000", 3, 0, false}, {"32000000", 3, 2, false},
        {"32100000", 6, 3, false}, {"32133000", 6, 5, false}, {"32133100", 8, 6, false}, {"32133131", 8, {}, true},
    };
    for (const auto& each : cases) {
        const ChapterProgress progress = progressOf(chapterWithStars(each.stars));
        EXPECT_EQ(progress.shownCount, each.shown) << each.stars;
        EXPECT_EQ(progress.current, each.current) << each.stars;
        EXPECT_EQ(progress.hasBox, each.hasBox) << each.stars;
    }
}

TEST(GateRules, TheBoxNeedsEveryStar) {
    EXPECT_EQ(boxStatusOf(chapterWithStars("33333333"), false), BoxStatus::Ready);
    EXPECT_EQ(boxStatusOf(chapterWithStars("32333333"), false), BoxStatus::Locked);
    EXPECT_EQ(boxStatusOf(chapterWithStars("32333333"), true), BoxStatus::Opened);
}

// With a base of 10 and 5 free fights, today = 7 costs 10 * 2^2 = 40. At 33 it would be 10 * 2^28,
// beyond an int, so the price stops at the maximum. In the last case even today minus perDay
// overflows an int.
TEST(GateRules, ThePriceDoublesPastTheFreeFightsAndNeverWraps) {
    constexpr int MOST = std::numeric_limits<int>::max();
    const struct {
        int perDay, today, price;
    } cases[] = {{5, 4, 0}, {5, 5, 10}, {5, 7, 40}, {0, 0, 10}, {5, 33, MOST}, {-MOST, MOST, MOST}};
    UserPveGate gate = *chapterWithStars("0").front();
    gate.pveGate->gameMoney = 10;
    for (const auto& each : cases) {
        gate.pveGate->perdayCount = each.perDay;
        gate.todayCount = each.today;
        EXPECT_EQ(fightPrice(gate), each.price) << each.today;
    }
}

} // namespace

} // namespace kordane
