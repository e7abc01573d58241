/*
 * Brings hero and monster rows into one shape, so that callers need not know which table a
 * combatant came from. The jutsu name is then chosen by the type of the jutsu, not by comparing
 * ids.
 */
#include "module/fight/model/RoleRow.h"

#include "foundation/consts/JutsuTypeConst.h"
#include "foundation/manager/DicManager.h"

namespace kordane {

namespace {

template <class Row>
RoleRow describeRole(const Ref<Row>& row) {
    if (!row) return {};
    RoleRow role{DicManager::ins().getItem(row->itemId),
                 row->heroType,
                 row->actJutsuElement,
                 row->actJutsuName,
                 "",
                 row->leadJutsuName};
    // Only a hero's row is read for this name; a monster's stays empty.
    if constexpr (std::same_as<Row, Hero>) role.passJutsuName = row->passJutsuName;
    return role;
}

} // namespace

RoleRow RoleRow::of(bool isHero, Number roleId) {
    const DicManager& dic = DicManager::ins();
    return isHero ? describeRole(dic.getHero(roleId)) : describeRole(dic.getMonster(roleId));
}

std::string RoleRow::jutsuName(Number jutsuId) const {
    const auto jutsu = DicManager::ins().getJutsuById(jutsuId);
    const int type = jutsu ? jutsu->type : 0;
    std::string name;
    if (type == JutsuTypeConst::INITIATIVE) name = actJutsuName;
    if (type == JutsuTypeConst::PASSIVE) name = passJutsuName;
    if (type == JutsuTypeConst::LEAD) name = leadJutsuName;
    // The text "-1" in a row means no name and must not reach the screen.
    return name == "-1" ? "" : name;
}

} // namespace kordane
