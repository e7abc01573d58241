/*
 * Lists and grants two sorts of rewards, those for tasks and those for crystals bought, and serves
 * notices, alerts, help texts and VIP levels from the tables. A task has to pass isDue, its
 * condition, and must not yet stand in the list that claimsLike picks. Listing and claiming use
 * the same two tests, so what is offered and what is granted agree. A claim is checked first, then
 * recorded on the player, then granted.
 */
#include <set>

#include "localserver/data/Lists.h"
#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

/// The `conType` of a task. Those from `EVERY_DAY` on can be claimed once a day, the others once.
enum TaskKind { REACH_LEVEL = 1, WIN_GATE, BUY_CRYSTALS, EVERY_DAY, WEEKEND, MONTH_CARD };

bool isWeekend(int day) {
    constexpr int FIRST_SATURDAY = 2; // of the epoch
    // Day 2 gives 0 and day 3 gives 1, so both count as weekend; day 4, a Monday, gives 2.
    return (day - FIRST_SATURDAY) % 7 < 2;
}

bool isDue(Call& call, const SysAward& task) {
    const Player& player = call.player();
    switch (task.conType) {
        case REACH_LEVEL:
            return player.level >= task.conLevel;
        case WIN_GATE:
            return player.stars.count(toInt(task.conPveGateId)) > 0;
        case BUY_CRYSTALS:
            return player.crystalsBought >= task.conTotalMoney;
        case WEEKEND:
            return isWeekend(call.day());
        case MONTH_CARD:
            return call.day() < player.monthCardEndDay;
        // EVERY_DAY has no condition of its own and ends up here, as does a conType without a
        // case.
        default:
            return true;
    }
}

// Returns the list itself, not a copy, because acquireSysAwards pushes the claim into it. The
// comparison relies on the daily kinds standing last in TaskKind.
std::vector<int>& claimsLike(Player& player, const SysAward& task) {
    return task.conType >= EVERY_DAY ? player.today->tasksClaimed : player.tasksClaimed;
}

/// Every task that is due, then the next of each kind to work for.
RefList<UserSysAward> openTasks(Call& call) {
    RefList<UserSysAward> open;
    std::set<int> kindsAhead;
    for (const auto& task : call.tables.tasks) {
        if (contains(claimsLike(call.player(), *task), toInt(task->id))) continue;
        const bool due = isDue(call, *task);
        // The insertion fails once the kind is in the set, so only the first unmet task of a kind
        // stays: of unmet levels 10, 20 and 30, in that table order, just 10 is shown.
        if (!due && !kindsAhead.insert(task->conType).second) continue;

        // Only the first award is shown, though a claim grants the task's whole list. An empty
        // list would make at() throw.
        const Drop shown = parseAwards(task->awards).at(0);
        UserSysAward& view = *open.emplace_back(std::make_shared<UserSysAward>());
        view.id = view.sysAwardId = task->id;
        view.userId = call.userId;
        view.isCanAward = due;
        // A copy, because the item fields set below must not end up in the shared table row.
        view.sysAward = std::make_shared<SysAward>(*task);
        view.sysAward->itemId = shown.itemId;
        view.sysAward->itemGroupId = call.tables.groupOf(shown.itemId);
        view.sysAward->amount = shown.count;
    }
    // A stable partition keeps the table's order within the due tasks and within the others.
    std::stable_partition(open.begin(), open.end(), [](const auto& task) { return task->isCanAward; });
    return open;
}

Value listSysAwardsCount(Call& call) {
    const RefList<UserSysAward> open = openTasks(call);
    return std::count_if(open.begin(), open.end(), [](const auto& task) { return task->isCanAward; });
}

Value acquireSysAwards(Call& call) {
    const Ref<SysAward> task = call.tables.tasks.at(call.integer(0));
    std::vector<int>& claimed = claimsLike(call.player(), *task);
    require(!contains(claimed, call.integer(0)), "这份奖励已经领过了");
    require(isDue(call, *task), "还没有达到领取条件");
    claimed.push_back(call.integer(0));
    return grantAll(call.tables, call.player(), task->awards);
}

// The id of a pay award is also its threshold: with id 500 it is owed once 500 crystals have been
// bought, until it is claimed.
bool isOwed(const Player& player, const Gift& payAward) {
    return player.crystalsBought >= payAward.id && !contains(player.payAwardsClaimed, payAward.id);
}

Value listPayAwards(Call& call) {
    const auto owed = call.tables.payAwards.where([&](const Gift& gift) { return isOwed(call.player(), gift); });
    // Only the first award owed is offered; the next one shows up after that has been claimed.
    if (owed.empty()) return {};
    const Gift& gift = *owed.front();
    return Value::map(
        {{"awards", preview(call.tables, gift.awards)}, {"desc", gift.text}, {"userDepositAwardId", gift.id}});
}

Value acquirePayAwards(Call& call) {
    const Ref<Gift> gift = call.tables.payAwards.at(call.integer(0));
    require(isOwed(call.player(), *gift), "没有可以领取的充值奖励");
    call.player().payAwardsClaimed.push_back(gift->id);
    return grantAll(call.tables, call.player(), gift->awards).at(0);
}

Value listVips(Call& call) {
    // Above the highest level nothing is found, and the answer holds -1 and 0. Otherwise needMoney
    // is the gap: a level beginning at 1000 with 300 bought leaves 700.
    const Ref<Vip> next = call.tables.vips.find(vipOf(call.tables, call.player())->level + 1);
    return Value::map({{"vips", call.tables.vips.rows()},
                       {"nextVipLevel", next ? next->level : -1},
                       {"needMoney", next ? next->inputMoneyBegin - call.player().crystalsBought : 0}});
}

} // namespace

Operations noticeOperations() {
    return {{"listSystemNotice", [](Call& call) { return Value(call.tables.notices.rows()); }},
            {"listAlertNotice", [](Call& call) { return Value(call.tables.alerts.rows()); }},
            {"gameHelps", [](Call& call) { return Value(call.tables.helps.rows()); }},
            {"listSysAwards", [](Call& call) { return Value(openTasks(call)); }},
            {"listSysAwardsCount", listSysAwardsCount},
            {"acquireSysAwards", acquireSysAwards},
            {"listPayAwards", listPayAwards},
            {"acquirePayAwards", acquirePayAwards},
            {"listVips", listVips}};
}

} // namespace kordane::localserver
