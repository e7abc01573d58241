/*
 * Keeps the state that the parser fills and the playback reads. Roles and cards are registered
 * separately, each in a list for order and in a map for lookup by key, and a lookup that finds
 * nothing gives null. Clearing the cards leaves the roles alone, so new cards can be built from
 * them.
 */
#include "module/fight/model/FightDataCenter.h"

#include <algorithm>
#include <utility>

#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "module/fight/views/RoleCard.h"

namespace kordane {

Point FightDataCenter::homePointOf(const FightRole& role) {
    const Points& points = role.selfSide ? selfPoints : enemyPoints;
    // Positions count from 1 and the array from 0: position 3 takes index 2, while 0 takes index 0
    // and 12 takes index 7.
    return points[static_cast<size_t>(std::clamp(role.position, 1, SLOT_COUNT) - 1)];
}

void FightDataCenter::storeFight(amf::Value record) {
    const bool arena = GlobalVars::ins().isPvP;
    const Ref<PveGate> gate = !arena && currentPveGate ? currentPveGate->pveGate : nullptr;
    fightData = std::move(record);
    gains = FightGains::of(fightData, gate.get(), arena);
    const auto& held = GameModel::ins().userBase();
    // A copy by value, taken before `book` changes the held player; afterwards the old level could
    // no longer be told.
    userBeforeGains = held ? std::optional(*held) : std::nullopt;
    gains.book();
}

void FightDataCenter::addFightRoleDatas(const RefList<FightRole>& fighters) {
    for (const auto& role : fighters) _fightersMap[role->key] = fightersDataAry.emplace_back(role);
}

Ref<FightRole> FightDataCenter::getRoleDataByKey(int key) const {
    const auto found = _fightersMap.find(key);
    return found == _fightersMap.end() ? nullptr : found->second;
}

void FightDataCenter::addRole(const Ref<RoleCard>& card) {
    const FightRole& role = card->roleData;
    card->setHomePoint(homePointOf(role));
    (role.selfSide ? selfSideRoles : enemySideRoles).push_back(card);
    _cards[static_cast<uint32_t>(role.key)] = card;
}

Ref<RoleCard> FightDataCenter::getRoleCardByKey(uint32_t key) const {
    const auto found = _cards.find(key);
    return found == _cards.end() ? nullptr : found->second;
}

void FightDataCenter::clearFighters() {
    constexpr size_t POOL_SIZE = 2 * SLOT_COUNT;
    _cards.clear();
    for (auto* side : {&selfSideRoles, &enemySideRoles}) {
        for (const auto& card : std::exchange(*side, {})) {
            card->retire();
            // At most 16 cards, two full line-ups, are kept for reuse; the pool lets go of the
            // rest.
            if (cardPool.size() < POOL_SIZE) cardPool.push_back(card);
        }
    }
}

void FightDataCenter::clearData() {
    fightersDataAry.clear();
    _fightersMap.clear();
}

void FightDataCenter::resetData() {
    clearFighters();
    clearData();
}

} // namespace kordane
