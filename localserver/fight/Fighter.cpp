/*
 * Builds the combatants that the simulator takes. Heroes and monsters start from the same
 * `plainFighter`, which works out stats from the item row and level; heroes then add their
 * equipment and the jutsus their level has unlocked. Bonds come last and need the whole team,
 * since they depend on who else is in it.
 */
#include "localserver/fight/Fighter.h"

#include "localserver/data/Lists.h"

namespace kordane::localserver {

namespace {

constexpr int CAPTAIN_JUTSU = 3;

/// In the order of a bond's `addType`.
constexpr int Stats::*STATS[] = {&Stats::attack, &Stats::defense, &Stats::life};

/// The row is a `Hero` or a `Monster`.
template <class Row>
Fighter plainFighter(const Tables& tables, const Row& row, int level, int position) {
    const Stats stats = statsAt(*tables.items.at(toInt(row.itemId)), level);
    // The values are matched to the fields of `Fighter` by position, and most are ints, so
    // reordering the struct would swap rates without an error. The jutsus start empty.
    return {std::is_same_v<Row, Hero>, toInt(row.id), position, stats, row.hit, row.dodge, row.critical, row.soft, {}};
}

void learn(Fighter& fighter, const Ref<Jutsu>& jutsu) {
    // Accepts null, so an id without a row is skipped. A captain's jutsu is learnt just at
    // positions 7 and 8.
    if (jutsu && (jutsu->type != CAPTAIN_JUTSU || fighter.position >= slot::PARTNER)) fighter.jutsus.push_back(jutsu);
}

} // namespace

Fighter heroFighter(const Tables& tables, const Player& owner, const OwnedHero& hero, int position) {
    const Ref<Hero> row = tables.heroes.at(hero.heroId);
    Fighter fighter = plainFighter(tables, *row, hero.level, position);
    for (const auto& piece : owner.wornBy(hero)) {
        const Stats added = statsAt(*tables.items.at(piece->equipId), piece->level);
        for (const auto stat : STATS) fighter.stats.*stat += added.*stat;
    }
    for (size_t i = 0; i < row->jids.size(); ++i) {
        // `jids` and `jlevels` run in parallel: entry i of one is the level that unlocks entry i
        // of the other.
        if (hero.level >= row->jlevels.at(i)) learn(fighter, tables.jutsus.find(row->jids[i]));
    }
    return fighter;
}

void applyBonds(const Tables& tables, Team& team) {
    std::vector<int> classes;
    // Looks up `roleId` among the heroes, so a team of monsters must not be passed in.
    for (const Fighter& fighter : team) classes.push_back(tables.heroes.at(fighter.roleId)->classId);
    for (Fighter& fighter : team) {
        for (const Number bondId : tables.heroes.at(fighter.roleId)->skillIdList) {
            const Ref<Skill> bond = tables.bonds.at(toInt(bondId));
            const std::vector<int> needed = parseNumbers(bond->itemClassIds);
            // A bond that names no class counts as complete.
            if (!std::all_of(needed.begin(), needed.end(), [&](int id) { return contains(classes, id); })) continue;
            // `addType` must be 1, 2 or 3, for attack, defense and life.
            int& stat = fighter.stats.*STATS[bond->addType - 1];
            // Bonds on the same stat compound: 250,000 and then 500,000 millionths take 200 to 250
            // and then to 375.
            stat = toInt(stat * (1 + bond->addValue / Number{MILLION}));
        }
    }
}

Team savedTeam(const Tables& tables, const Player& player) {
    Team team;
    for (const auto& hero : player.lineUp()) team.push_back(heroFighter(tables, player, *hero, hero->position));
    applyBonds(tables, team);
    return team;
}

Team monsterTeam(const Tables& tables, const PveGate& gate) {
    Team team;
    for (const auto& [position, id, level] : parseLineUp(gate.monsterList)) {
        const Ref<Monster> row = tables.monsters.at(id);
        // The reference holds until the next `emplace_back`, so the jutsus are added within the
        // same pass.
        Fighter& fighter = team.emplace_back(plainFighter(tables, *row, level, position));
        for (const Number jutsuId : {row->actJutsuId, row->passJutsuId, row->leadJutsuId}) {
            learn(fighter, tables.jutsus.find(toInt(jutsuId)));
        }
    }
    return team;
}

} // namespace kordane::localserver
