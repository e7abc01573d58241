/*
 * Plays a fight to its end and records it as rounds of actions for the client to show. `Battle`
 * copies both teams into combatants, then lets them act in a fixed order until one side has no
 * leader or the rounds run out. Methods that change life return a `Target` with the result, and
 * `record` appends such targets to the current round, so the order of calls is the order on
 * screen. `simulateGate` repeats whole battles for gates whose fight has to follow a script.
 */
#include "localserver/fight/Simulator.h"

#include <limits>
#include <utility>

namespace kordane::localserver {

namespace {

// These ids share a field with the ids of jutsus, since `recordCast` stores the jutsu's own id
// there. Neither may take a value of the other.
enum ActionId { COMMON_ATTACK = 0, MOVE = -1, DEATH = -2, RECOVERY = -3 };

/// The columns of a jutsu, as content/data/README.md gives them.
enum Trigger { AT_OPENING = 1, ON_TURN, ON_BLOW, AT_DEATH };
enum Reach { FACING_ENEMY = 1, ENEMY_FRONT, ALL_ENEMIES, OWNER, WEAKEST_ALLY, OWN_FRONT, ALL_ALLIES };
// The numbers are compared with the tables' `jutsuEffectId` and also go into the record as `type`,
// so an entry can't be moved or renumbered on its own.
enum Effect {
    PLAIN,
    ATTACK_UP,
    DEFENSE_UP,
    LIFE_UP,
    SHARE_HURT = 5,
    REBOUND,
    BREAK_DEFENSE,
    PRAY,
    REVIVE,
    STEAL_LIFE,
    DEAD_CURSE,
    DIE_TOGETHER,
    JUTSU_ATTACK,
    HEAL,
    HIT_UP,
    DODGE_UP,
    CRITICAL_UP,
    TOUGHNESS_UP,
};

constexpr int CRITICAL_PERCENT = 160;
constexpr int SPREAD_PERCENT = 10;
constexpr int LEAST_HIT_PERCENT = 50;
// Millionths in one percentage point: a strength of 150,000 raises a rate by 15.
constexpr int RATE_POINT = MILLION / 100;
constexpr uint32_t NOBODY = std::numeric_limits<uint32_t>::max();

Effect effectOf(const Jutsu& jutsu) {
    return static_cast<Effect>(toInt(jutsu.jutsuEffectId));
}

// The product needs 64 bits: 5,000 times a million is already beyond an int. The division rounds
// down, so half of 7 is 3.
int shareOf(int amount, int millionths) {
    return static_cast<int>(int64_t{amount} * millionths / MILLION);
}

struct Combatant : Fighter {
    bool attacks = false;
    Ref<FightRole> role = {};
    // What is left of `stats.life`, which is the full life.
    int life = 0;
    int regeneration = 0;        ///< millionths of its full life, each round
    Combatant* killer = nullptr; ///< set from its fall until its jutsus have answered that
    bool hasFired = false;       ///< its passive jutsu

    bool stands() const { return life > 0; }
    bool isWounded() const { return life < stats.life; }
};

using Combatants = std::vector<Combatant*>;

class Battle {
public:
    Battle(const Team& attackers, const Team& defenders, Dice& dice) : _dice(dice) {
        // Enlisting by position, attackers first, fixes the order of `_combatants`, which decides
        // whose opening jutsu comes first and which of several fallen answers first. Positions
        // outside 1 to 8 are left out.
        for (int position = 1; position <= slot::CAPTAIN; ++position) {
            enlist(attackers, position, true);
            enlist(defenders, position, false);
        }
    }

    Fight run() {
        for (int number = 1; number <= MAX_ROUNDS && !isDecided(); ++number) {
            // The round must exist before anything happens in it, since `record` writes to the
            // last one.
            _fight.rounds.push_back(std::make_shared<Round>(Round{{}, number}));
            if (number == 1) open();
            // Positions 5 and 6 have no turn of their own; a support fights once it has moved into
            // a lane. The occupant is looked up when the turn comes, so a support that enters lane
            // 2 during lane 1's turn can still act in this round.
            for (const int position : {1, 2, 3, 4, slot::PARTNER, slot::CAPTAIN}) {
                for (const bool side : {true, false}) {
                    if (Combatant* actor = at(side, position); actor && !isDecided()) takeTurn(*actor);
                }
            }
            if (!isDecided()) regenerate();
        }
        return conclude();
    }

private:
    void enlist(const Team& team, int position, bool attacks) {
        for (const Fighter& fighter : team) {
            if (fighter.position != position) continue;
            auto role = std::make_shared<FightRole>();
            // Keys tell the sides apart: attackers have 1 to 8, defenders 9 to 16, so the defender
            // of lane 1 is 9. A combatant keeps its key when it changes position.
            role->key = attacks ? position : position + slot::CAPTAIN;
            role->sides = attacks ? 1 : 2;
            role->roleType = fighter.isHero ? 2 : 1;
            role->roleId = fighter.roleId;
            role->position = position;
            role->life = fighter.stats.life;
            role->attack = role->beginAttack = fighter.stats.attack;
            role->defense = role->beginDefense = fighter.stats.defense;
            (attacks ? _fight.attackers : _fight.defenders).push_back(role);
            // This can move the combatants in memory, so pointers to them are taken after the last
            // one has been enlisted.
            _combatants.push_back({fighter, attacks, role, fighter.stats.life});
        }
    }

    Fight conclude() {
        // Taken at the end, so that it includes what LIFE_UP added to the full life during the
        // fight.
        for (const Combatant& each : _combatants) each.role->beginLife = each.stats.life;
        // If both leaders still stand after the last round, the defenders have won.
        _fight.won = leader(true) && !leader(false);
        const size_t winners = (_fight.won ? _fight.attackers : _fight.defenders).size();
        const size_t fallen = winners - standing(_fight.won).size();
        // Up to one fallen winner gives 3 stars, two or three give 2, more give 1. A defeat has
        // the defenders' result as a negative number: if they lost two, the star is -2.
        const int clearness = fallen <= 1 ? 3 : fallen <= 3 ? 2 : 1;
        _fight.star = _fight.won ? clearness : -clearness;
        return _fight;
    }

    // Who stands where

    Combatants standing(bool side, int lastPosition = slot::CAPTAIN) {
        Combatants found;
        for (int position = 1; position <= lastPosition; ++position) {
            if (Combatant* each = at(side, position)) found.push_back(each);
        }
        return found;
    }

    Combatant* occupant(bool side, int position) {
        // Finds the fallen as well. There is one combatant to a position because `stepIn` swaps
        // places instead of doubling them.
        for (Combatant& each : _combatants) {
            if (each.attacks == side && each.position == position) return &each;
        }
        return nullptr;
    }

    Combatant* at(bool side, int position) {
        Combatant* found = occupant(side, position);
        return found && found->stands() ? found : nullptr;
    }

    Combatant* leader(bool side) {
        // The vice-captain at 7 comes before the captain at 8, so a side is beaten once both are
        // gone.
        Combatant* vice = at(side, slot::PARTNER);
        return vice ? vice : at(side, slot::CAPTAIN);
    }

    bool isDecided() { return !leader(true) || !leader(false); }

    /// The front row or, when that is gone, whom a blow reaches then.
    Combatants front(bool side) {
        const Combatants row = standing(side, slot::LANES);
        // With the lanes empty the leader has to stand, or the list would hold a null pointer.
        return row.empty() ? Combatants{leader(side)} : row;
    }

    Combatant& facing(const Combatant& actor) {
        // Captains strike the first enemy standing in the lanes. A fighter in a lane strikes
        // straight ahead and, if nobody stands there, the enemy leader, even while other lanes are
        // held.
        if (actor.position > slot::LANES) return *front(!actor.attacks).front();
        Combatant* opposite = at(!actor.attacks, actor.position);
        return opposite ? *opposite : *leader(!actor.attacks);
    }

    Combatants reached(Combatant& owner, const Jutsu& jutsu) {
        switch (jutsu.subType) {
            case FACING_ENEMY:
                return {&facing(owner)};
            case ENEMY_FRONT:
                return front(!owner.attacks);
            case ALL_ENEMIES:
                return standing(!owner.attacks);
            case OWN_FRONT:
                return front(owner.attacks);
            case ALL_ALLIES:
                return standing(owner.attacks);
            case WEAKEST_ALLY: {
                const Combatants allies = standing(owner.attacks);
                return {*std::min_element(allies.begin(), allies.end(), [](const auto* a, const auto* b) {
                    // Compares shares of full life without dividing: 50 of 200 is weaker than 30
                    // of 100, as 50 × 100 is less than 30 × 200. On a tie the lowest position is
                    // chosen.
                    return int64_t{a->life} * b->stats.life < int64_t{b->life} * a->stats.life;
                })};
            }
            default:
                return {&owner};
        }
    }

    // The record

    static Ref<Target> targetOf(const Combatant& affected, int amount = 0, Effect type = PLAIN) {
        auto target = std::make_shared<Target>();
        target->key = affected.role->key;
        target->pos = affected.position;
        target->hp = amount;
        // A snapshot: life that changes after this call doesn't reach the target by itself.
        target->leftHp = affected.life;
        target->type = type;
        return target;
    }

    Action& record(const Combatant& actor, Number id, const char* name, RefList<Target> targets) {
        auto action = std::make_shared<Action>();
        action->id = id;
        action->name = name;
        action->from = std::make_shared<From>();
        action->from->key = actor.role->key;
        action->from->pos = actor.position;
        action->from->leftHp = actor.life;
        // `targets` must not be empty. The braces are evaluated from left to right, so the key is
        // read before the list is moved away.
        action->to = std::make_shared<To>(To{targets.front()->key, std::move(targets)});
        return *_fight.rounds.back()->actions.emplace_back(action);
    }

    void recordCast(const Combatant& owner, const Jutsu& jutsu, RefList<Target> targets) {
        record(owner, jutsu.id, "jutsu", std::move(targets)).type = effectOf(jutsu);
    }

    // Blows and jutsus

    static Ref<Target> hurt(Combatant& victim, int amount, Combatant& by, Effect type = PLAIN) {
        // Life stops at zero, but the target shows the full amount: a blow of 80 against 50 life
        // is recorded as 80 with 0 left.
        victim.life = std::max(victim.life - amount, 0);
        if (!victim.stands()) victim.killer = &by;
        return targetOf(victim, amount, type);
    }

    static Ref<Target> heal(Combatant& patient, int amount) {
        // Cut to what is missing, so 30 points for someone at 90 of 100 heal 10 and are recorded
        // as 10.
        amount = std::min(amount, patient.stats.life - patient.life);
        patient.life += amount;
        return targetOf(patient, amount);
    }

    /// Rolls a blow without dealing it.
    Ref<Target> aim(const Combatant& actor, const Combatant& victim, int millionths) {
        Ref<Target> blow = targetOf(victim);
        // However well the victim dodges, half of the blows still hit: a hit rate of 95 against a
        // dodge of 60 would leave 35 and is raised to 50.
        blow->miss = !_dice.percent(std::max(actor.hit - victim.dodge, LEAST_HIT_PERCENT));
        if (blow->miss) return blow;
        blow->critical = _dice.percent(actor.critical - victim.toughness);
        const Number attack = actor.stats.attack;
        const Number luck = _dice.between(100 - SPREAD_PERCENT, 100 + SPREAD_PERCENT) / 100.0;
        // Attack 300 against defense 100 gives 90,000 / 400 = 225 with even luck. A critical blow
        // makes that 360, and a jutsu at 500,000 millionths halves it to 180. A hit does at least
        // 1.
        const Number force = attack * attack / (attack + victim.stats.defense) * luck;
        blow->hp = std::max(shareOf(toInt(blow->critical ? force * CRITICAL_PERCENT / 100 : force), millionths), 1);
        return blow;
    }

    static Ref<Target> land(const Ref<Target>& blow, Combatant& actor, Combatant& victim) {
        // `aim` noted the victim's life before the blow, so what is left is replaced here. A blow
        // that missed carries 0 and changes nothing.
        blow->leftHp = hurt(victim, blow->hp, actor)->leftHp;
        return blow;
    }

    const Jutsu* fires(const Combatant& owner, Trigger trigger, Effect only = PLAIN) {
        for (const auto& jutsu : owner.jutsus) {
            if (jutsu->trigerCondition != trigger || (only != PLAIN && effectOf(*jutsu) != only)) continue;
            // Jutsus roll one after another in the owner's order, and the first to succeed is
            // used, so those further back get their chance when the earlier ones fail.
            if (_dice.chance(jutsu->baseValue, MILLION)) return jutsu.get();
        }
        return nullptr;
    }

    Ref<Target> apply(Combatant& owner, const Jutsu& jutsu, Combatant& target) {
        const int strength = jutsu.effectValue;
        Stats& stats = target.stats;
        switch (effectOf(jutsu)) {
            case JUTSU_ATTACK:
            case STEAL_LIFE:
                return land(aim(owner, target, strength), owner, target);
            case DIE_TOGETHER:
                return hurt(target, shareOf(stats.life, strength), owner);
            case HEAL:
                return heal(target, shareOf(owner.stats.attack, strength));
            case REVIVE:
                // At least 1, or a small share could round down to nothing and leave the target
                // fallen.
                return heal(target, std::max(shareOf(stats.life, strength), 1));
            case LIFE_UP: {
                const int added = shareOf(stats.life, strength);
                // The full life grows first because `heal` stops at it. At 200,000 millionths, 60
                // of 100 becomes 80 of 120.
                stats.life += added;
                return heal(target, added);
            }
            // clang-format off
            case ATTACK_UP:     stats.attack += shareOf(stats.attack, strength); break;
            case DEAD_CURSE:    stats.attack -= shareOf(stats.attack, strength); break;
            case DEFENSE_UP:    stats.defense += shareOf(stats.defense, strength); break;
            case BREAK_DEFENSE: stats.defense -= shareOf(stats.defense, strength); break;
            // Adds up over several casts and takes effect in `regenerate`, at the end of a round.
            case PRAY:          target.regeneration += strength; break;
            case HIT_UP:        target.hit += strength / RATE_POINT; break;
            case DODGE_UP:      target.dodge += strength / RATE_POINT; break;
            case CRITICAL_UP:   target.critical += strength / RATE_POINT; break;
            case TOUGHNESS_UP:  target.toughness += strength / RATE_POINT; break;
            // clang-format on
            default:
                break;
        }
        return targetOf(target);
    }

    void cast(Combatant& owner, const Jutsu& jutsu, const Combatants& affected) {
        RefList<Target> targets;
        int dealt = 0;
        // `affected` needs at least one entry, since the record reads the first target. The sum
        // serves STEAL_LIFE, which returns half of the damage: 81 dealt heals up to 40.
        for (Combatant* each : affected) dealt += targets.emplace_back(apply(owner, jutsu, *each))->hp;
        recordCast(owner, jutsu, targets);
        if (effectOf(jutsu) == STEAL_LIFE && dealt > 0 && owner.isWounded()) {
            record(owner, RECOVERY, "recover", {heal(owner, dealt / 2)});
        }
    }

    /// A passive jutsu that answers blows is shown by name the first time, and from then on as part of the blow.
    void answerBlow(Action& attack, Combatant& owner, const Jutsu& jutsu, Combatant& victim, int amount,
                    Combatant& by) {
        // `exchange` gives the old flag and sets it in one step, so the first answer becomes an
        // action of its own and later ones join the attack's targets.
        if (std::exchange(owner.hasFired, true)) {
            attack.to->targets.push_back(hurt(victim, amount, by, effectOf(jutsu)));
        } else {
            recordCast(owner, jutsu, {hurt(victim, amount, by)});
        }
    }

    void commonAttack(Combatant& actor) {
        Combatant& victim = facing(actor);
        const Ref<Target> blow = aim(actor, victim, MILLION);
        // Recorded before the damage is final, so that the guard's and the rebound's own actions
        // come after it. The record shares `blow`, so the changes to it below still show.
        Action& attack = record(actor, COMMON_ATTACK, "attack", {blow});
        if (blow->miss) return;

        for (Combatant* guard : standing(victim.attacks)) {
            // Blows against captains are not shared. A guard may stand at any position of the
            // victim's side.
            if (guard == &victim || victim.position > slot::LANES) continue;
            if (const Jutsu* sharing = fires(*guard, ON_BLOW, SHARE_HURT)) {
                const int shared = shareOf(blow->hp, sharing->effectValue);
                // Of a blow of 100, a guard with 300,000 millionths takes 30 and the victim 70.
                // One guard at most steps in for a blow.
                blow->hp -= shared;
                answerBlow(attack, *guard, *sharing, *guard, shared, actor);
                break;
            }
        }
        land(blow, actor, victim);
        // Rolled after the blow has landed, because a fallen victim doesn't rebound. The share is
        // of what the victim itself took, so after a guard's help it is smaller.
        if (const Jutsu* rebound = victim.stands() ? fires(victim, ON_BLOW, REBOUND) : nullptr) {
            answerBlow(attack, victim, *rebound, actor, shareOf(blow->hp, rebound->effectValue), victim);
        }
    }

    // The course of the fight

    void open() {
        // Supports fill empty lanes first, so the opening jutsus already find them there.
        stepIn();
        for (Combatant& owner : _combatants) {
            for (const auto& jutsu : owner.jutsus) {
                if (jutsu->trigerCondition != AT_OPENING) continue;
                // Showing each hero's own boost would keep the first blow waiting for half a minute.
                if (jutsu->subType == OWNER && effectOf(*jutsu) != LIFE_UP) {
                    apply(owner, *jutsu, owner);
                } else {
                    cast(owner, *jutsu, reached(owner, *jutsu));
                }
            }
        }
    }

    void takeTurn(Combatant& actor) {
        const Jutsu* jutsu = fires(actor, ON_TURN);
        Combatants affected = jutsu ? reached(actor, *jutsu) : Combatants();
        // Healing skips those at full life; if that leaves nobody, the turn goes to a common
        // attack instead of a cast without targets.
        if (jutsu && effectOf(*jutsu) == HEAL) std::erase_if(affected, [](auto* each) { return !each->isWounded(); });
        if (affected.empty()) {
            commonAttack(actor);
        } else {
            cast(actor, *jutsu, affected);
        }
        while (answerFall()) continue;
        // Has to wait until the fallen have answered: one that revives keeps its lane, which a
        // support would otherwise have taken.
        if (!isDecided()) stepIn();
    }

    /// Lets one of those who have just fallen use its jutsu, which may fell another. False when there is none.
    bool answerFall() {
        const auto fallen =
            std::find_if(_combatants.begin(), _combatants.end(), [](auto& each) { return each.killer; });
        if (fallen == _combatants.end()) return false;
        // Clearing the mark is what ends the caller's loop, as the same fall isn't found again.
        Combatant* killer = std::exchange(fallen->killer, nullptr);
        // The flag is the one that `answerBlow` sets, so a fighter that has shared or returned a
        // blow has no jutsu left for its death.
        const Jutsu* jutsu = fallen->hasFired ? nullptr : fires(*fallen, AT_DEATH);
        // True even though nothing was cast, because others may still be waiting for their answer.
        // A jutsu aimed at the killer is dropped if that one has fallen too.
        if (!jutsu || (jutsu->subType != OWNER && !killer->stands())) return true;

        fallen->hasFired = true;
        cast(*fallen, *jutsu, {jutsu->subType == OWNER ? &*fallen : killer});
        if (effectOf(*jutsu) == DEAD_CURSE) record(*fallen, DEATH, "dead", {targetOf(*fallen, 0, DEAD_CURSE)});
        return true;
    }

    void stepIn() {
        for (const bool side : {false, true}) {
            for (int lane = 1; lane <= slot::LANES; ++lane) {
                // Position 5 backs lanes 1 and 2, position 6 lanes 3 and 4. Once a support has
                // moved, its old position has nobody standing, so it fills a single lane.
                Combatant* support = at(side, lane <= slot::LANES / 2 ? slot::LEFT_SUPPORT : slot::RIGHT_SUPPORT);
                if (!support || at(side, lane)) continue;
                Combatant* fallen = occupant(side, lane);
                auto place = std::make_shared<Target>();
                place->key = fallen ? fallen->role->key : NOBODY;
                place->pos = lane;
                record(*support, MOVE, "movePosition", {place});
                // The fallen takes over the support's old position, which keeps positions unique
                // for `occupant`.
                if (fallen) fallen->position = support->position;
                support->position = lane;
            }
        }
    }

    void regenerate() {
        for (const bool side : {true, false}) {
            RefList<Target> targets;
            Combatant* first = nullptr;
            for (Combatant* each : standing(side)) {
                if (each->regeneration == 0 || !each->isWounded()) continue;
                targets.push_back(heal(*each, shareOf(each->stats.life, each->regeneration)));
                if (!first) first = each;
            }
            // One action shows the healing of the whole side, coming from the first one healed.
            // Without anyone healed there is no target to record.
            if (first) record(*first, RECOVERY, "recover", targets);
        }
    }

    Dice& _dice;
    std::vector<Combatant> _combatants;
    Fight _fight;
};

/// How often the client's lesson would stop: at an action that leaves the first lane's monster without life there.
int lessonStops(const Fight& fight, bool beforeMove) {
    RefList<Action> actions;
    for (const auto& round : fight.rounds) actions.insert(actions.end(), round->actions.begin(), round->actions.end());
    int stops = 0;
    for (size_t i = 0; i < actions.size(); ++i) {
        const Target& first = *actions[i]->to->targets.front();
        // The last action has no successor and is compared with itself, which keeps the index in
        // range.
        const bool moveFollows = actions[std::min(i + 1, actions.size() - 1)]->id == Number{MOVE};
        // Key 9 is the defender enlisted in lane 1. A support that has moved there has another key
        // and doesn't count.
        stops += first.key == 1 + slot::CAPTAIN && first.pos == 1 && first.leftHp == 0 && (moveFollows || !beforeMove);
    }
    return stops;
}

// What the fight of such a gate must look like for `simulateGate` to accept it. Gates that aren't
// listed keep their first fight.
const std::map<int, bool (*)(const Fight&)> SCRIPTED_GATES = {
    {10010001, [](const Fight& fight) { return fight.won; }},
    {10010006, [](const Fight& fight) { return lessonStops(fight, true) == 1; }},
    {10010009, [](const Fight& fight) { return lessonStops(fight, false) == 1; }},
};

} // namespace

amf::Value Fight::record() const {
    return amf::Value::map({{"actFightRoles", attackers},
                            {"passFihgtRoles", defenders},
                            {"rounds", rounds},
                            {"winside", won ? 1 : 2},
                            {"star", star}});
}

Fight simulate(const Team& attackers, const Team& defenders, Dice& dice) {
    return Battle(attackers, defenders, dice).run();
}

Fight simulateGate(const Tables& tables, const Team& attackers, const PveGate& gate, Dice& dice) {
    constexpr int MAX_TAKES = 60;
    constexpr int WEAKER = MILLION * 9 / 10;

    Team monsters = monsterTeam(tables, gate);
    Fight fight = simulate(attackers, monsters, dice);
    const auto script = SCRIPTED_GATES.find(toInt(gate.id));
    // The first fight counts as a take, so there are up to 59 more. If none fits the script, the
    // last one is returned as it is.
    for (int take = 1; script != SCRIPTED_GATES.end() && !script->second(fight) && take < MAX_TAKES; ++take) {
        // The first lane is what the lessons watch; the others give way only to a team that is losing.
        for (Fighter& monster : monsters) {
            if (monster.position != 1 && fight.won) continue;
            // The cuts add up from take to take, 100 to 90 to 81, because `simulate` works on
            // copies and leaves `monsters` as set here. The floor of 1 keeps a monster standing at
            // the start.
            monster.stats.life = std::max(shareOf(monster.stats.life, WEAKER), 1);
            monster.stats.attack = std::max(shareOf(monster.stats.attack, WEAKER), 1);
        }
        fight = simulate(attackers, monsters, dice);
    }
    return fight;
}

} // namespace kordane::localserver
