#pragma once

#include "foundation/vos/bean/BornItem.h"
#include "platform/amf/Record.h"

namespace kordane {

/// The definition of a hero.
struct Hero {
    Number id = unset;
    int groupId = 0;
    std::string name;
    Number itemId = unset; ///< the row with its pictures, star and stage
    int stageItemId = 0;
    int classId = 0;
    int star = 0;
    int needSoulCount = 0; ///< souls to hire it
    int needGoldMoney = 0; ///< gold to hire it
    int heroType = 0;      ///< 1 tank, 2 damage, 3 healer, 4 leader
    std::string element;
    std::string skillIds;
    std::vector<Number> skillIdList; ///< its bonds
    int orders = 0;
    int hit = 0;
    int dodge = 0;
    int critical = 0;
    int soft = 0;
    int actJutsuId = 0;
    int passJutsuId = 0;
    int leadJutsuId = 0;
    int actUseLevel = 0;
    int passUseLevel = 0;        ///< also its level after a rebirth
    int leadUseLevel = 0;        ///< the level at which a partner's captain jutsu counts
    std::string actJutsuElement; ///< see JutsuTypeConst; "-1" for none
    std::string actJutsuName;
    std::string passJutsuName;
    std::string leadJutsuName;
    std::vector<int> jids;           ///< active, passive, captain; 0 or less for none
    std::vector<int> jlevels;        ///< the levels at which the three take effect
    std::vector<std::string> jnames; ///< their names; empty or "-1" for none
    int isReborn = 0;                ///< non-zero when it can be reborn
    int rebornMoney = 0;             ///< gold for a rebirth
    std::string rebornClass;
    int status = 0;
    bool owned = false;             ///< set by the client: the player has owned it
    RefList<BornItem> bornHeroIds;  ///< heroes that a rebirth takes
    RefList<BornItem> bornPropsIds; ///< materials that a rebirth takes
    int copyGoldMoney = 0;
    int copyRepute = 0;
    int copyPercent = 0;
    int copySuccessHeroPercent = 0;
    Number copySuccessSoulId = unset;
    int rebornVipGameMoney = 0; ///< crystals for a VIP rebirth

    AMF_FIELDS(id, groupId, name, itemId, stageItemId, classId, star, needSoulCount, needGoldMoney, heroType, element,
               skillIds, skillIdList, orders, hit, dodge, critical, soft, actJutsuId, passJutsuId, leadJutsuId,
               actUseLevel, passUseLevel, leadUseLevel, actJutsuElement, actJutsuName, passJutsuName, leadJutsuName,
               jids, jlevels, jnames, isReborn, rebornMoney, rebornClass, status, owned, bornHeroIds, bornPropsIds,
               copyGoldMoney, copyRepute, copyPercent, copySuccessHeroPercent, copySuccessSoulId, rebornVipGameMoney)
};

} // namespace kordane
