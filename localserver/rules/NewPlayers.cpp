#include "localserver/rules/NewPlayers.h"

#include <algorithm>
#include <utility>

#include "localserver/data/Lists.h"
#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Ladder.h"
#include "localserver/rules/Robots.h"

namespace kordane::localserver {

namespace {

constexpr size_t FIRST_FRIEND_REQUESTS = 3;
constexpr const char* PREPARED_NAME = "小岚";

RefList<AwardItem> grantGuideGift(Call& call, int step) {
    const Ref<Gift> gift = call.tables.guideGifts.find(step);
    return gift ? grantAll(call.tables, call.player(), gift->awards) : RefList<AwardItem>();
}

/// Does what the player does during the current step, as far as later steps depend on it.
void followGuideStep(Call& call) {
    Player& player = call.player();
    switch (player.guideStep) {
        case CAPTAIN:
            player.heroes.front()->position = slot::CAPTAIN;
            break;
        case LINE_UP:
            for (int position = 1; position < slot::PARTNER; ++position) {
                player.heroAt(slot::RESTING)->position = position;
            }
            break;
        case FIRST_FIGHT: {
            const PveGate& gate = *call.tables.gates.rows().front();
            player.stars.set(toInt(gate.id), 3);
            player.gateFights = player.gateWins = 1;
            player.gold += gate.goldMoney;
            gainExp(call.tables, player, gate.exp);
            break;
        }
        case UPGRADE: {
            const Ref<OwnedHero> material = player.heroAt(slot::RESTING);
            gainHeroExp(call.tables, *player.heroes.front(), feedExp(call.tables, *material));
            std::erase(player.heroes, material);
            break;
        }
        case WEAPON:
            player.equips.front()->wearerId = player.heroAt(1)->id;
            break;
        case RECRUIT:
            player.addHero(call.tables.rules.starters.back());
            break;
    }
}

/// Whether the player has done what the current step teaches, though the step was not saved.
bool isGuideDeedDone(const Tables& tables, const Player& player) {
    switch (player.guideStep) {
        case FIRST_FIGHT:
            return player.stars.count(toInt(tables.gates.rows().front()->id)) > 0;
        case UPGRADE:
            // Only feeding raises a hero, and the guide has the player feed one here first.
            return std::ranges::any_of(player.heroes,
                                       [](const auto& hero) { return hero->level > 1 || hero->exp > 0; });
        case WEAPON:
            return std::ranges::any_of(player.equips, [](const auto& piece) { return piece->wearerId != 0; });
        case RECRUIT:
            return guideDrawMade(player);
        default:
            return false;
    }
}

/// Wins every gate of a mode up to that one.
void winGates(const Tables& tables, Player& player, int kind, int lastGateId) {
    for (const auto& gate : tables.gates) {
        if (tables.pves.at(toInt(gate->pveId))->type != kind || gate->id > lastGateId) continue;
        player.stars.set(toInt(gate->id), gate->id == lastGateId ? 2 : 3);
        player.gateWins += 2;
        player.gateFights += 2 + gate->gateType;
    }
}

} // namespace

void saveCredentials(Call& call, int userId, const std::string& email, const std::string& password, bool quick) {
    require(!email.empty() && !password.empty(), "用户名或密码为空");
    require(std::max(email.size(), password.size()) <= MAX_CREDENTIAL_BYTES, "用户名或密码太长");
    require(!call.database.account(email), "这个用户名已经被注册");
    call.database.saveAccount(email, {userId, call.passwords.hash(password), quick});
}

int addAccount(Call& call, const std::string& email, const std::string& password) {
    const int userId = call.database.nextUserId();
    saveCredentials(call, userId, email, password);
    return userId;
}

Player& createPlayer(Call& call, const std::string& name, int starterId) {
    Player& player = call.createPlayer();
    player.name = name;
    player.guideStep = CREATION;
    player.element = amf::Value(call.tables.heroes.at(starterId)->element).toInt();
    player.energy = maxEnergy(call.tables, player);
    player.lastEnergyTime = static_cast<Number>(call.now);
    player.friendRequests = robotsNear(call.tables, player.level, FIRST_FRIEND_REQUESTS);
    for (size_t i = 0; i < call.tables.draws.rows().size(); ++i) {
        player.freeDraws.push_back(std::make_shared<FreeDraws>());
    }
    player.addHero(starterId);
    grantAll(call.tables, player, call.tables.rules.startingAwards);
    return player;
}

RefList<AwardItem> finishGuideStep(Call& call) {
    int& step = call.player().guideStep;
    return grantGuideGift(call, std::exchange(step, step == FAREWELL ? PAST_GUIDE : step + 1));
}

bool guideDrawMade(const Player& player) {
    return player.freeDraws.at(GUIDE_DRAW)->readyAt != 0;
}

void rewindGuideStep(Call& call) {
    Player& player = call.player();
    // A step whose deed is done goes on as after it: its lesson would have the player do it again, and pay for it.
    while (player.guideStep != PAST_GUIDE && isGuideDeedDone(call.tables, player)) finishGuideStep(call);
    switch (player.guideStep) {
        case CAPTAIN:
        case LINE_UP:
            for (const auto& hero : player.heroes) hero->position = slot::RESTING;
            if (player.guideStep == LINE_UP) player.heroes.front()->position = slot::CAPTAIN;
            break;
    }
}

void preparePlayer(Call& call, int guideStep) {
    requireArgument(guideStep >= PAST_GUIDE && guideStep <= FAREWELL);
    const Player& player = createPlayer(call, PREPARED_NAME, call.tables.rules.starters.front());
    while (player.guideStep != guideStep) {
        followGuideStep(call);
        finishGuideStep(call);
    }
}

void prepareDemoPlayer(Call& call) {
    const Tables& tables = call.tables;
    const Demo& demo = tables.demo;
    Player& player = createPlayer(call, demo.name, tables.rules.starters.front());
    player.guideStep = PAST_GUIDE;
    player.sawShopHint = player.sawArenaHint = player.sawEnergyHint = true;
    player.level = demo.level;
    player.energy = maxEnergy(tables, player);

    player.heroes.clear();
    for (const auto& [position, id, level] : parseLineUp(demo.lineUp)) player.addHero(id, level, position);
    for (const auto& [position, id, level] : parseLineUp(demo.resting)) player.addHero(id, level, position);
    for (const auto& [position, id, level] : parseLineUp(demo.worn)) {
        player.addEquip(id, level).wearerId = player.heroAt(position)->id;
    }
    grantAll(tables, player, demo.awards);

    winGates(tables, player, mode::CAMPAIGN, demo.lastGateWon);
    winGates(tables, player, mode::ELITE, demo.lastEliteGateWon);
    player.openedBoxes = demo.openedBoxes;

    player.friends = robotsNear(tables, player.level, demo.friendCount + FIRST_FRIEND_REQUESTS);
    player.friendRequests.assign(player.friends.begin() + demo.friendCount, player.friends.end());
    player.friends.resize(demo.friendCount);

    Ladder ladder(call);
    ladder.takeRobotsRank(player.userId, demo.arenaRank);
}

} // namespace kordane::localserver
