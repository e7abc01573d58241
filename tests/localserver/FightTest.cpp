#include <set>

#include <gmock/gmock.h>

#include "localserver/fight/Simulator.h"
#include "support/server/LocalServer.h"

namespace kordane::localserver {
namespace {

constexpr int STRONGEST_ROBOT = 1001;
constexpr int WEAKEST_ROBOT = 1100;

RefList<Action> actionsOf(const Value& record) {
    RefList<Action> actions;
    for (const auto& round : record["rounds"].list<Round>()) {
        actions.insert(actions.end(), round->actions.begin(), round->actions.end());
    }
    return actions;
}

/// Plays records as the client does, checks all that the playback relies on, and notes what they showed.
class Referee {
public:
    explicit Referee(const Tables& tables) : _tables(tables) {}

    std::set<std::string> seen;

    void check(const Value& record) {
        _cards.clear();
        for (const char* side : {"actFightRoles", "passFihgtRoles"}) {
            for (const auto& role : record[side].list<FightRole>()) {
                ASSERT_TRUE(_cards.emplace(role->key, *role).second);
                _cards[role->key].selfSide = side[0] == 'a';
                EXPECT_TRUE(role->life > 0 && role->life <= role->beginLife);
            }
            EXPECT_EQ(record[side].list<FightRole>().back()->position, slot::CAPTAIN);
        }
        int number = 0;
        for (const auto& round : record["rounds"].list<Round>()) EXPECT_EQ(round->round, ++number);
        EXPECT_LE(number, MAX_ROUNDS);
        for (const auto& action : actionsOf(record)) ASSERT_NO_FATAL_FAILURE(play(*action));

        const bool won = record["winside"].toInt() == 1;
        EXPECT_EQ(won, hasLeader(true) && !hasLeader(false));
        EXPECT_THAT(record["star"].toInt() * (won ? 1 : -1), testing::AnyOf(1, 2, 3));
        if (hasLeader(true) && hasLeader(false)) {
            EXPECT_EQ(number, MAX_ROUNDS);
            seen.insert("round limit");
        }
    }

private:
    bool stands(bool side, int position) const {
        return std::any_of(_cards.begin(), _cards.end(), [&](const auto& card) {
            return card.second.selfSide == side && card.second.position == position && card.second.life > 0;
        });
    }

    bool hasLeader(bool side) const { return stands(side, slot::PARTNER) || stands(side, slot::CAPTAIN); }

    void play(const Action& action) {
        FightRole& actor = _cards.at(action.from->key);
        ASSERT_FALSE(action.to->targets.empty());
        if (action.id == -1) return move(actor, action);
        if (action.id == 0) checkAim(actor, _cards.at(action.to->targets[0]->key));
        if (action.id > 0) {
            EXPECT_EQ(action.type, _tables.jutsus.at(toInt(action.id))->jutsuEffectId);
            seen.insert("jutsu " + std::to_string(action.type));
        }
        const bool heals = action.id == -3 || contains({3, 9, 14}, action.type);
        for (const auto& target : action.to->targets) {
            FightRole& card = _cards.at(target->key);
            const int left = static_cast<int>(target->leftHp);
            EXPECT_EQ(left, heals ? card.life + target->hp : std::max(card.life - target->hp, 0));
            EXPECT_LE(left, card.beginLife);
            EXPECT_EQ(static_cast<int>(target->pos), card.position);
            EXPECT_EQ(card.life == 0, action.type == 9 || action.id == -2) << "only these touch the fallen";
            EXPECT_EQ(target->type == 11, action.id == -2);
            card.life = left;
            seen.insert(target->miss ? "dodge" : target->critical ? "critical" : "hit " + std::to_string(target->type));
        }
    }

    void checkAim(const FightRole& actor, const FightRole& victim) {
        EXPECT_GT(actor.life, 0);
        EXPECT_NE(actor.selfSide, victim.selfSide);
        if (actor.position > slot::LANES) {
            EXPECT_GE(actor.position, slot::PARTNER) << "supports wait";
        } else if (victim.position != actor.position) {
            EXPECT_FALSE(stands(victim.selfSide, actor.position));
            EXPECT_GE(victim.position, slot::PARTNER);
            seen.insert("broken lane");
        }
    }

    void move(FightRole& actor, const Action& action) {
        const Target& place = *action.to->targets[0];
        const int lane = static_cast<int>(place.pos);
        EXPECT_EQ(action.name, "movePosition");
        EXPECT_GT(actor.life, 0);
        EXPECT_FALSE(stands(actor.selfSide, lane));
        const bool isEmpty = action.to->key == UINT32_MAX;
        if (!isEmpty) EXPECT_EQ(std::exchange(_cards.at(place.key).position, actor.position), lane);
        actor.position = lane;
        seen.insert(isEmpty ? "move to an empty lane" : "move");
    }

    const Tables& _tables;
    std::map<uint32_t, FightRole> _cards;
};

TEST(Fights, KeepTheRecordsRulesAndShowEverything) {
    LocalServer server;
    const Tables& tables = server.tables();
    Referee referee(tables);
    Dice dice(7);
    const auto randomTeam = [&] {
        Player owner;
        for (int position = 1; position <= slot::CAPTAIN; ++position) {
            if (position != slot::CAPTAIN && dice.percent(15)) continue;
            owner.addHero(toInt(dice.pick(tables.heroes.rows())->id), dice.between(5, 20), position);
        }
        return savedTeam(tables, owner);
    };
    for (const auto& gate : tables.gates) {
        SCOPED_TRACE(gate->name);
        const Team team = randomTeam();
        referee.check(simulateGate(tables, team, *gate, dice).record());
        referee.check(simulate(team, randomTeam(), dice).record());
    }
    Team walls = randomTeam();
    for (Fighter& wall : walls) wall.stats.life = 1'000'000;
    referee.check(simulate(walls, walls, dice).record());

    std::vector<std::string> expected = {
        "dodge", "critical", "hit 5", "hit 6", "hit 11", "move", "broken lane", "round limit", "move to an empty lane"};
    for (int kind = 1; kind <= 18; ++kind) {
        if (kind != 4) expected.push_back("jutsu " + std::to_string(kind));
    }
    EXPECT_THAT(referee.seen, testing::IsSupersetOf(expected));
}

TEST(Fights, StrongerHeroesWinMore) {
    LocalServer server;
    const auto teamAt = [&](int level) {
        Player owner = server.player(1050);
        for (const auto& hero : owner.heroes) hero->level = level;
        return savedTeam(server.tables(), owner);
    };
    const auto winsOf50 = [&](int level) {
        Dice dice(1);
        const Team team = teamAt(level);
        const Team rival = teamAt(20);
        int wins = 0;
        for (int i = 0; i < 50; ++i) wins += simulate(team, rival, dice).won;
        return wins;
    };
    EXPECT_LT(winsOf50(12), 10);
    EXPECT_NEAR(winsOf50(20), 25, 15);
    EXPECT_GT(winsOf50(28), 40);
}

TEST(Fights, GuideGatesFollowTheirScriptForAnyTeam) {
    LocalServer server;
    const int loner = server.addPlayerAtGuideStep(3);
    server.edit(loner, [](Player& player) { player.heroAt(slot::CAPTAIN)->heroId = 1071031; });

    for (const int userId : {loner, WEAKEST_ROBOT, 1060, STRONGEST_ROBOT}) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << "player " << userId << ", seed " << seed);
            EXPECT_EQ(server.gateFight(userId, 10010001, seed)["winside"].toInt(), 1);
            for (const int gateId : {10010006, 10010009}) {
                const RefList<Action> actions = actionsOf(server.gateFight(userId, gateId, seed));
                const auto fall = std::find_if(actions.begin(), actions.end(), [](const auto& action) {
                    const Target& first = *action->to->targets[0];
                    return first.key == 9 && first.pos == 1 && first.leftHp == 0;
                });
                ASSERT_NE(fall, actions.end()) << gateId;
                if (gateId == 10010006) EXPECT_EQ(actions.at(fall - actions.begin() + 1)->name, "movePosition");
            }
        }
    }
}

} // namespace
} // namespace kordane::localserver
