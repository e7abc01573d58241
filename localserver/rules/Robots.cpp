#include "localserver/rules/Robots.h"

#include <cmath>

namespace kordane::localserver {

namespace {

constexpr int FIRST_ROBOT_ID = 1001;

/// From nearly 0 for the weakest to 1 for the strongest. Most are weak, as on any server.
double strengthOf(const Tables& tables, int userId) {
    const double standing = 1 - static_cast<double>(userId - FIRST_ROBOT_ID) / tables.rules.robotCount;
    return standing * standing;
}

int robotLevel(const Tables& tables, int userId) {
    return 1 + toInt(strengthOf(tables, userId) * (tables.rules.robotTopLevel - 1));
}

/// Reborn as often as it takes to be of that level.
void addGrownHero(const Tables& tables, Player& robot, int heroId, int level, int position) {
    while (level > tables.maxLevel(heroId) && tables.heroes.at(heroId)->isReborn) {
        heroId = tables.heroes.at(heroId)->stageItemId;
    }
    robot.addHero(heroId, std::min(level, tables.maxLevel(heroId)), position);
}

} // namespace

bool isRobot(const Tables& tables, int userId) {
    return userId >= FIRST_ROBOT_ID && userId < FIRST_ROBOT_ID + tables.rules.robotCount;
}

std::vector<int> robotIds(const Tables& tables) {
    std::vector<int> ids(tables.rules.robotCount);
    std::iota(ids.begin(), ids.end(), FIRST_ROBOT_ID);
    return ids;
}

std::vector<int> robotsNear(const Tables& tables, int level, size_t count) {
    std::vector<std::pair<int, int>> byDistance;
    for (const int id : robotIds(tables)) byDistance.emplace_back(std::abs(robotLevel(tables, id) - level), id);
    std::sort(byDistance.begin(), byDistance.end());
    std::vector<int> ids;
    for (size_t i = 0; i < std::min(count, byDistance.size()); ++i) ids.push_back(byDistance[i].second);
    return ids;
}

Ref<Player> makeRobot(const Tables& tables, int userId) {
    Dice dice(userId);
    auto robot = std::make_shared<Player>();
    robot->userId = userId;
    robot->name = randomName(tables, dice);
    robot->level = robotLevel(tables, userId);

    // The weakest fields one and two stars behind a captain of three or four, the strongest four and five behind a six.
    const int leastStars = 1 + toInt(3.4 * std::sqrt(strengthOf(tables, userId)));
    for (int position = 1; position <= slot::CAPTAIN; ++position) {
        if (position == slot::PARTNER) continue;
        const int floor = position == slot::CAPTAIN ? std::max(leastStars + 1, 3) : leastStars;
        const Ref<Item> card = dice.pick(tables.itemsOf(group::HERO, dice.between(floor, floor + 1)));
        addGrownHero(tables, *robot, toInt(card->id), robot->level + dice.between(0, 3), position);
    }
    return robot;
}

std::string randomName(const Tables& tables, Dice& dice) {
    const std::string surname = dice.pick(tables.rules.surnames);
    return surname + dice.pick(tables.rules.givenNames);
}

} // namespace kordane::localserver
