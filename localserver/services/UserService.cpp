/*
 * Answers calls about the player's own account: energy, fight counters, a hint flag, the daily
 * login awards and gift codes. Listing and claiming a daily award both go through
 * `streakWithToday` and `dayOfSeries`, so the day shown is the day granted. Claims are checked and
 * noted in the player before the awards are granted.
 */
#include "localserver/data/Lists.h"
#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

Value recoverEnergy(Call& call) {
    // Brings the energy up to `now` first, so that the view below shows the current amount.
    restoreEnergy(call.tables, call.player(), call.now);
    return Value::map({{"userBase", userBase(call.tables, call.player())}, {"serverTime", call.now}});
}

Value userInfo(Call& call) {
    UserRelateInfo counters;
    counters.userId = call.player().userId;
    counters.pveFightCount = call.player().gateFights;
    counters.pveWinCount = call.player().gateWins;
    return Value::map({{"userRelateInfo", counters}});
}

Value saveIsFirstEnergy(Call& call) {
    return call.player().sawEnergyHint = true;
}

/// The days in a row that the player has come, today included. A missed day starts the count again.
int streakWithToday(Call& call) {
    const Player& player = call.player();
    const int daysSince = call.day() - player.lastLoginAwardDay;
    // With the last award on day 10 and a streak of 3, day 10 gives 3, day 11 gives 4 and day 13
    // gives 1.
    return daysSince <= 0 ? player.loginStreak : daysSince == 1 ? player.loginStreak + 1 : 1;
}

int dayOfSeries(Call& call) {
    // Turns the streak into a row from 1 to the number of rows, starting over after the last: with
    // 7 rows, a streak of 7 gives 7 and 8 gives 1. Subtracting 1 first keeps the last row from
    // becoming 0.
    return (streakWithToday(call) - 1) % static_cast<int>(call.tables.dailyLogins.rows().size()) + 1;
}

Value listDailyLogin(Call& call) {
    std::vector<DailyLogin> days;
    for (const auto& row : call.tables.dailyLogins) {
        const Drop shown = parseAwards(row->awards).at(0);
        // A copy of the row, so filling in the fields below leaves the table alone.
        DailyLogin& day = days.emplace_back(*row);
        day.day = toInt(day.id);
        day.itemGroupId = call.tables.groupOf(shown.itemId);
        day.amount = shown.count;
    }
    return Value::map({{"dailyLogins", days},
                       {"dailyDay", dayOfSeries(call)},
                       {"isCanDay", int{call.day() > call.player().lastLoginAwardDay}},
                       {"dailyAward", int{call.player().loginStreak >= std::ssize(days)}},
                       {"dailyAwardDesc", call.tables.rules.weekGiftText}});
}

Value acquireDailyLogin(Call& call) {
    Player& player = call.player();
    require(call.day() > player.lastLoginAwardDay, "今天的奖励已经领过了");
    // The order of these three steps matters. With a streak of 3 and the last award yesterday, the
    // row is 4 and the streak becomes 4. Looking the row up after the streak is stored would give
    // 5, and storing the day first would leave the streak at 3.
    const Ref<DailyLogin> day = call.tables.dailyLogins.at(dayOfSeries(call));
    player.loginStreak = streakWithToday(call);
    player.lastLoginAwardDay = call.day();
    return Value::map({{"awardItems", grantAll(call.tables, player, day->awards)}});
}

Value acquireUserActivity(Call& call) {
    Player& player = call.player();
    const auto gifts =
        call.tables.giftCodes.where([code = call.text(0)](const Gift& gift) { return gift.text == code; });
    require(!gifts.empty(), "没有这个兑换码");
    require(!contains(player.codesUsed, gifts.front()->id), "这个兑换码已经用过了");
    player.codesUsed.push_back(gifts.front()->id);
    return Value::map({{"awardItems", grantAll(call.tables, player, gifts.front()->awards)}});
}

} // namespace

Operations userOperations() {
    return {{"recoverEnergy", recoverEnergy},         {"userInfo", userInfo},
            {"saveIsFirstEnergy", saveIsFirstEnergy}, {"listDailyLogin", listDailyLogin},
            {"acquireDailyLogin", acquireDailyLogin}, {"acquireUserActivity", acquireUserActivity}};
}

} // namespace kordane::localserver
