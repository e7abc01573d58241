#pragma once

#include <vector>

#include "foundation/model/GameModel.h"
#include "foundation/vos/model/UserHero.h"

namespace kordane {

/// The heroes that stand in the line-up, or else those that rest. The editor marks whom it has placed at once, while
/// the model's own two lists wait for a save that may fail.
inline RefList<UserHero> herosPlaced(bool placed) {
    RefList<UserHero> heros = GameModel::ins().getAllHeros();
    std::erase_if(heros, [placed](const Ref<UserHero>& hero) { return (hero->isUsed != 0) != placed; });
    return heros;
}

inline RefList<UserHero> placedHeros() {
    return herosPlaced(true);
}

inline RefList<UserHero> restingHeros() {
    return herosPlaced(false);
}

} // namespace kordane
