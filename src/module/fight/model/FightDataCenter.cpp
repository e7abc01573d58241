#include "module/fight/model/FightDataCenter.h"

#include <algorithm>
#include <utility>

namespace kordane {

Point FightDataCenter::homePointOf(const FightRole& role) {
    const Points& points = role.selfSide ? selfPoints : enemyPoints;
    return points[static_cast<size_t>(std::clamp(role.position, 1, SLOT_COUNT) - 1)];
}

void FightDataCenter::storeFight(amf::Value record) {
    fightData = std::move(record);
    fightData.set("hasAwards", true);
}

void FightDataCenter::addFightRoleDatas(const RefList<FightRole>& fighters) {
    for (const auto& role : fighters) _fightersMap[role->key] = fightersDataAry.emplace_back(role);
}

Ref<FightRole> FightDataCenter::getRoleDataByKey(int key) const {
    const auto found = _fightersMap.find(key);
    return found == _fightersMap.end() ? nullptr : found->second;
}

Ref<RoleCard> FightDataCenter::getRoleCardByKey(uint32_t key) const {
    const auto found = _cards.find(key);
    return found == _cards.end() ? nullptr : found->second;
}

} // namespace kordane
