#pragma once

#include "localserver/data/Tables.h"
#include "localserver/rules/Dice.h"
#include "localserver/state/Player.h"

/// The computer players. They are not stored: each follows from its id, and the lower the id the stronger the team.
namespace kordane::localserver {

bool isRobot(const Tables& tables, int userId);
/// All of them, the strongest first.
std::vector<int> robotIds(const Tables& tables);
/// Those nearest to a player level, the nearest first.
std::vector<int> robotsNear(const Tables& tables, int level, size_t count);
Ref<Player> makeRobot(const Tables& tables, int userId);

std::string randomName(const Tables& tables, Dice& dice);

} // namespace kordane::localserver
