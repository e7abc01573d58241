/*
 * Runs the fights against the game's gates: which ones are open, what a try costs, what a win
 * brings, and the boxes, sweeps and resets around them. Progress is kept in two places on the
 * player: lasting stars for each gate, which open further gates, and the day's fight counts, which
 * decide whether the next try is free. Single fights and sweeps both go through payForFight, so
 * that cost and counts are handled alike. Sweeps and resets answer with chapterState, built after
 * their changes.
 */
#include "localserver/data/Lists.h"
#include "localserver/fight/Outing.h"
#include "localserver/rules/Awards.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

constexpr int MOST_STARS = 3;

int kindOf(Call& call, const PveGate& gate) {
    return call.tables.pves.at(toInt(gate.pveId))->type;
}

int starsAt(Call& call, const PveGate& gate) {
    return call.player().stars.count(toInt(gate.id));
}

/// A chapter opens when the last gate of the one before it has been won.
int openChapters(Call& call) {
    int open = 0;
    for (const auto& chapter : call.tables.chapters(mode::CAMPAIGN)) {
        // Counted before the test, so the first unfinished chapter is open too: with 2, 0 and 0
        // stars on the last gates of three chapters the result is 2. The call to back() needs at
        // least one gate in each chapter.
        ++open;
        if (starsAt(call, *call.tables.gatesOf(chapter->id).back()) == 0) break;
    }
    return open;
}

/// The minutes from now to the start and to the end of a limit battle, today.
std::pair<int, int> minutesTo(Call& call, const PveGate& gate) {
    // The four numbers are the hour and minute of the start, then of the end: 12, 0, 14, 30 at
    // 13:00 gives -60 and 90. Both are measured within today, so a battle has to end on the day it
    // starts.
    const std::vector<int> time = parseNumbers(gate.time);
    const auto now = static_cast<int>((call.now - call.startOfDay(call.day())) / MINUTE_MS);
    return {time.at(0) * 60 + time.at(1) - now, time.at(2) * 60 + time.at(3) - now};
}

bool isOpen(Call& call, const PveGate& gate) {
    const Ref<Pve> chapter = call.tables.pves.at(toInt(gate.pveId));
    if (call.player().level < chapter->useLevel) return false;
    if (chapter->type == mode::LIMIT) {
        const auto [start, end] = minutesTo(call, gate);
        // The starting minute already counts as open, the ending minute no longer does.
        return start <= 0 && end > 0;
    }
    // Where a gate with the next lower id exists, its stars alone decide. Only a gate whose id
    // follows a gap gets to the chapter rule below.
    if (const Ref<PveGate> previous = call.tables.gates.find(toInt(gate.id) - 1)) return starsAt(call, *previous) > 0;
    return chapter->type == mode::ELITE || chapter->orders <= openChapters(call);
}

Ref<UserPveGate> userGate(Call& call, const PveGate& gate) {
    auto view = std::make_shared<UserPveGate>();
    view->id = view->pveGateId = gate.id;
    view->userId = call.userId;
    view->pveId = gate.pveId;
    view->star = starsAt(call, gate);
    view->isWin = view->star > 0;
    view->todayCount = call.player().today->gateFights.count(toInt(gate.id));
    // A locked campaign gate is reported as -1, a locked gate of another kind as 0.
    const int locked = kindOf(call, gate) == mode::CAMPAIGN ? -1 : 0;
    view->isOpen = isOpen(call, gate) ? 1 : locked;
    // Copied, since the award preview is written into it and the table row is shared.
    view->pveGate = std::make_shared<PveGate>(gate);
    view->pveGate->awardTipsList = preview(call.tables, gate.awards);
    return view;
}

int resetPrice(Call& call, const Pve& chapter) {
    // Takes the resets already made today, so the first reset of the day is priced with a count of
    // 0.
    return doubledPrice(chapter.resetGameMoney, call.player().today->eliteResets.count(toInt(chapter.id)));
}

Value chapterState(Call& call, const Pve& chapter) {
    RefList<UserPveGate> gates;
    for (const auto& gate : call.tables.gatesOf(chapter.id)) gates.push_back(userGate(call, *gate));
    return Value::map({{"userPveGates", gates}, {"resetMoney", resetPrice(call, chapter)}});
}

Ref<Pve> chapterArgument(Call& call, int kind) {
    Ref<Pve> chapter = call.tables.pves.at(call.integer(0));
    // Ids above TAB_IDS belong to the practice entries, such as TAB_IDS + LIMIT for the limit
    // battles, and are refused here whatever their type.
    requireArgument(chapter->type == kind && chapter->id < mode::TAB_IDS);
    return chapter;
}

Value listPves(Call& call) {
    const int kind = call.integer(0);
    requireArgument(kind == mode::CAMPAIGN || kind == mode::ELITE);
    const RefList<Pve> chapters = call.tables.chapters(kind);
    return Value::map({{"pves", chapters},
                       {"pveCount", kind == mode::CAMPAIGN ? openChapters(call) : std::ssize(chapters)},
                       {"opendBoxIds", call.player().openedBoxes}});
}

Value listUserPveGates(Call& call) {
    return chapterState(call, *call.tables.pves.at(call.integer(0)));
}

Value listPracticePves(Call& call) {
    return call.tables.pves.where([](const Pve& pve) { return pve.id > mode::TAB_IDS; });
}

Value listTimeUserPveGates(Call& call) {
    RefList<UserPveGate> running;
    RefList<UserPveGate> next;
    for (const auto& gate : call.tables.gatesOf(mode::TAB_IDS + mode::LIMIT)) {
        const auto [start, end] = minutesTo(call, *gate);
        RefList<UserPveGate>& list = start > 0 ? next : running;
        // Finished battles are dropped, and each list keeps only gates with the same time as its
        // first one. At 10:00, with battles at 12:00 and 18:00 in that table order, next holds
        // just those of 12:00.
        if (end > 0 && (list.empty() || list.front()->pveGate->time == gate->time))
            list.push_back(userGate(call, *gate));
    }
    return Value::map({{"userPveGate", running}, {"userPveGateNext", next}});
}

Value openBox(Call& call) {
    Player& player = call.player();
    const Ref<Pve> chapter = chapterArgument(call, mode::CAMPAIGN);
    require(!contains(player.openedBoxes, call.integer(0)), "宝箱已经开过了");
    for (const auto& gate : call.tables.gatesOf(chapter->id)) {
        require(starsAt(call, *gate) == MOST_STARS, "所有关卡达到3星后才能开启宝箱");
    }
    player.openedBoxes.push_back(call.integer(0));
    return grantRolled(call.tables, player, chapter->awards, call.dice());
}

/// Past the day's free fights, the campaign asks crystals and the trials refuse.
void payForFight(Call& call, const PveGate& gate) {
    Player& player = call.player();
    // Negative while free fights are left. With 3 a day, the fourth fight finds a count of 3 and
    // gives 0, the first value that is charged or refused.
    const int pastFree = player.today->gateFights.count(toInt(gate.id)) - gate.perdayCount;
    if (pastFree >= 0) {
        require(kindOf(call, gate) == mode::CAMPAIGN, "今日的挑战次数已用完");
        pay(player, group::CRYSTALS, doubledPrice(gate.gameMoney, pastFree));
    }
    pay(player, group::ENERGY, gate.needEnergy);
    player.today->gateFights.add(toInt(gate.id));
    ++player.gateFights;
}

Value fightPveGateV2(Call& call) {
    Player& player = call.player();
    const int gateId = call.integer(0);
    const PveGate& gate = *call.tables.gates.at(gateId);
    require(isOpen(call, gate), "这个关卡尚未开启");
    // The team is put together before payment, so if that throws, nothing has been charged yet.
    const Team team = mustered(call, call.list(1));
    payForFight(call, gate);

    const Fight fight = simulateGate(call.tables, team, gate, call.dice());
    if (!fight.won) {
        // A defeat costs one energy in the end: of 6 paid, 5 come back. The fight still counts
        // towards the day's number.
        const int refund = gate.needEnergy - 1;
        player.energy += refund;
        return settle(call, fight, {gate.failGoldMoney, gate.failExp}).set("back_energy", refund);
    }

    Value record = settle(call, fight, {gate.goldMoney, gate.exp});
    record.set("awards", grantRolled(call.tables, player, gate.awards, call.dice()));
    // Has to be tested before the stars are stored below, since zero stars are what marks the
    // first win.
    if (kindOf(call, gate) == mode::ELITE && starsAt(call, gate) == 0 && call.tables.gates.find(gateId + 1)) {
        record.set("nextOpenGateId", gateId + 1);
    }
    // Keeps the best result, so a weaker win later on takes no stars away.
    player.stars.set(gateId, std::max(starsAt(call, gate), fight.star));
    ++player.gateWins;
    return record;
}

/// Sweeps the gates not fought today, for as long as the energy lasts.
Value cleanoutPveAwards(Call& call) {
    Player& player = call.player();
    const Ref<Pve> chapter = chapterArgument(call, mode::ELITE);
    const int energyBefore = player.energy;
    std::vector<CleanOut> lines;
    for (const auto& gate : call.tables.gatesOf(chapter->id)) {
        require(starsAt(call, *gate) > 0, "通关全部关卡后才能扫荡");
        if (player.today->gateFights.count(toInt(gate->id)) > 0) continue;
        // Skips instead of stopping, as a cheaper gate may follow: with 10 energy and costs of 6,
        // 6 and 4, the first and third are swept. The first gate goes on to payForFight even when
        // energy is short, so that the shortage isn't answered with the message below about gates
        // already fought.
        if (!lines.empty() && player.energy < gate->needEnergy) continue;
        payForFight(call, *gate);
        ++player.gateWins;
        addCapped(player.gold, gate->goldMoney);
        holdExp(call.tables, player, gate->exp);
        lines.push_back(
            {gate->name, gate->goldMoney, gate->exp, grantRolled(call.tables, player, gate->awards, call.dice())});
    }
    require(!lines.empty(), "今日已经全部挑战过，点击关卡可以重置");

    // The day's counts have changed by now, so chapterState shows the swept gates as fought. The
    // needEnergy field is the drop in the player's energy over the whole sweep.
    return chapterState(call, *chapter).set("awards", lines).set("needEnergy", energyBefore - player.energy);
}

Value resetCleanoutPve(Call& call) {
    Today& today = *call.player().today;
    const Ref<Pve> chapter = chapterArgument(call, mode::ELITE);
    int fought = 0;
    for (const auto& gate : call.tables.gatesOf(chapter->id)) {
        fought += today.gateFights.count(toInt(gate->id));
        today.gateFights.set(toInt(gate->id), 0);
    }
    require(fought > 0, "今日还没有挑战过，无需重置");
    // The price is worked out before this reset is added to the count, while the resetMoney in the
    // answer is already that of the next one.
    pay(call.player(), group::CRYSTALS, resetPrice(call, *chapter));
    today.eliteResets.add(call.integer(0));
    return chapterState(call, *chapter);
}

} // namespace

Operations pveOperations() {
    return {{"listPves", listPves},
            {"listUserPveGates", listUserPveGates},
            {"listPracticePves", listPracticePves},
            {"listTimeUserPveGates", listTimeUserPveGates},
            {"openBox", openBox},
            {"fightPveGateV2", fightPveGateV2},
            {"cleanoutPveAwards", cleanoutPveAwards},
            {"resetCleanoutPve", resetCleanoutPve}};
}

} // namespace kordane::localserver
