#pragma once

#include "foundation/vos/model/UserHero.h"

namespace kordane {

/// One slot of the home's strip of line-up heroes.
struct FightHeroPosData {
    Ref<UserHero> targetHero; ///< null in an empty slot
};

} // namespace kordane
