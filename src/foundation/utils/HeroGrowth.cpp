/*
 * Picks a hero's next step from its level, stage and dictionary row. A level below the cap settles
 * it before the row is looked up.
 */
#include "foundation/utils/HeroGrowth.h"

#include "foundation/consts/GameConst.h"
#include "foundation/manager/DicManager.h"

namespace kordane {

int levelCap(int levelTypeId) {
    const Ref<LevelType> row = DicManager::ins().getLevelType(levelTypeId);
    // A level type that the dictionary lacks falls back to the general hero cap, for equipment
    // too.
    return row ? row->maxLevel : GameConst::MAX_HERO_LEVEL;
}

GrowthStep nextGrowthStep(const UserHero& hero) {
    if (hero.level < levelCap(hero.levelTypeId)) return GrowthStep::Upgrade;
    const Ref<Hero> row = DicManager::ins().getHero(hero.heroId);
    // At the cap, a hero without a row gets None.
    const bool rebornable = hero.stage < GameConst::MAX_HERO_STAGE && row && row->isReborn != 0;
    return rebornable ? GrowthStep::Reborn : GrowthStep::None;
}

} // namespace kordane
