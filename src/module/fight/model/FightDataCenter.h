#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "foundation/vos/bean/UserDTO.h"
#include "foundation/vos/fight/FightRole.h"
#include "module/fight/model/FightGains.h"
#include "module/fight/model/IGateItem.h"
#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

namespace kordane {

class RoleCard;

/// The fight under way: its record, its combatants and their cards, and what the screens before it hand over.
class FightDataCenter {
public:
    static constexpr int SLOT_COUNT = 8;
    using Points = std::array<Point, SLOT_COUNT>;

    static constexpr Points selfPoints{
        {{104, 598}, {248, 598}, {394, 598}, {538, 598}, {91, 789}, {552, 789}, {225, 832}, {390, 832}}};
    static constexpr Points enemyPoints{
        {{104, 310}, {248, 310}, {394, 310}, {538, 310}, {91, 137}, {552, 137}, {225, 99}, {390, 99}}};

    static FightDataCenter& ins() { return Scope::get<FightDataCenter>(); }
    /// Where a role rests. A position outside the line-up counts as the nearest inside.
    static Point homePointOf(const FightRole& role);

    /// Keeps a record that has just arrived and books what it brought, once: a replay shows it again and books
    /// nothing. The gate fought is `currentPveGate`, unless the fight is in the arena.
    void storeFight(amf::Value record);

    void addFightRoleDatas(const RefList<FightRole>& fighters);
    Ref<FightRole> getRoleDataByKey(int key) const;

    /// Puts a card on its slot. Of two cards with one key, the later answers to it.
    void addRole(const Ref<RoleCard>& card);
    Ref<RoleCard> getRoleCardByKey(uint32_t key) const;

    /// Takes every card off the scene and into the pool. The roles stay, for a replay.
    void clearFighters();
    /// Forgets the roles. The record and the hand-over stay.
    void clearData();
    /// Both of the above.
    void resetData();

    // The hand-over.
    amf::Value fightData;
    FightGains gains;                        ///< of `fightData`, booked when it came
    std::optional<UserBase> userBeforeGains; ///< the held record before them, which a new level is told against
    bool isFirstFight = false;               ///< it cannot be skipped
    std::string screenBeforFight;
    Ref<UserPveGate> currentPveGate;
    Ref<UserDTO> currentPartner;
    std::weak_ptr<IGateItem> currentPveInfoItem;
    std::weak_ptr<IGateItem> currentElitePveItem;

    // The playback.
    bool isSelfLeadAlive = true;        ///< neither the player's captain nor the vice-captain has fallen
    RefList<FightRole> fightersDataAry; ///< the player's side first
    RefList<RoleCard> selfSideRoles;
    RefList<RoleCard> enemySideRoles;
    RefList<RoleCard> cardPool;

private:
    std::map<int, Ref<FightRole>> _fightersMap;
    std::map<uint32_t, Ref<RoleCard>> _cards;
};

} // namespace kordane
