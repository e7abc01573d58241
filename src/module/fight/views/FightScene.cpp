/*
 * Gives the roles of a fight their cards, taken from the model's pool before new ones are made,
 * and empties the layer between fights.
 */
#include "module/fight/views/FightScene.h"

#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/EffectMovieManager.h"

namespace kordane {

void FightScene::initFight() {
    FightDataCenter& fight = FightDataCenter::ins();
    for (const auto& role : fight.fightersDataAry) fight.addRole(createCard(*role));
}

void FightScene::clearScene() {
    EffectMovieManager::ins().stopAll();
    FightDataCenter::ins().clearFighters();
    removeChildren();
    // Stops a running shake before `y` is reset; the tween would otherwise move the scene off its
    // place again.
    cancelAll();
    y = 0;
}

Ref<RoleCard> FightScene::createCard(const FightRole& role) {
    RefList<RoleCard>& pool = FightDataCenter::ins().cardPool;
    auto card = addChild(pool.empty() ? make<RoleCard>() : pool.back());
    if (!pool.empty()) pool.pop_back();
    card->initCard(role);
    return card;
}

} // namespace kordane
