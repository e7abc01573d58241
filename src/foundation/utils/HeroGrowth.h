#pragma once

#include "foundation/vos/model/UserHero.h"

namespace kordane {

enum class GrowthStep { Upgrade, Reborn, None };

/// The highest level of a hero or a piece of equipment of that level type.
int levelCap(int levelTypeId);

template <class Record>
bool atLevelCap(const Record& record) {
    return record.level >= levelCap(record.levelTypeId);
}

/// Below its cap a hero is fed; at the cap it is reborn, where its kind and its stage allow that.
GrowthStep nextGrowthStep(const UserHero& hero);

} // namespace kordane
