#pragma once

#include "foundation/vos/dic/Hero.h"
#include "foundation/vos/dic/Jutsu.h"
#include "foundation/vos/model/UserEquip.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One hero card that the player owns, or the captain of a partner.
struct UserHero {
    Number id = unset;
    Number userId = unset; ///< the owner
    Number heroId = unset;
    Number classId = unset;
    int level = 0;
    int levelTypeId = 0;
    int exp = 0;
    int curExp = 0;  ///< within the level
    int nextExp = 0; ///< completes the level
    int toalExp = 0;
    int star = 0;             ///< 1 to 6
    int stage = 0;            ///< 1 to 3
    int expProvide = 0;       ///< the experience it gives when it is fed to another
    int upgradePriceType = 0; ///< the currency of feeding it; see ItemConst
    int upgradePrice = 0;
    int position = 0; ///< 1 to 8 in the line-up, else 0
    int life = 0;
    int defense = 0;
    int attack = 0;
    int chakra = 0;
    int hit = 0;
    int dodge = 0;
    int critical = 0;
    int soft = 0;
    int isUsed = 0; ///< non-zero while in the line-up
    Number createdAt = unset;
    int maxLife = 0;
    int maxDefense = 0;
    int maxAttack = 0;
    int maxChakra = 0;
    bool selected = false;  ///< set by the client: ticked in a list
    SlotList<Jutsu> jutsus; ///< active, passive, captain
    Ref<Hero> hero;
    int beginAttack = 0;
    RefList<UserEquip> userEquips; ///< what it wears
    Number updatedAt = unset;
    int isPassAdd = 0;
    amf::Value jutsusMap;
    int levelUpRate = 0; ///< with levelUpExp, the VIP bonus of an upgrade
    int levelUpExp = 0;

    AMF_FIELDS(id, userId, heroId, classId, level, levelTypeId, exp, curExp, nextExp, toalExp, star, stage, expProvide,
               upgradePriceType, upgradePrice, position, life, defense, attack, chakra, hit, dodge, critical, soft,
               isUsed, createdAt, maxLife, maxDefense, maxAttack, maxChakra, selected, jutsus, hero, beginAttack,
               userEquips, updatedAt, isPassAdd, jutsusMap, levelUpRate, levelUpExp)
};

} // namespace kordane
