#pragma once

#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/vos/model/UserHero.h"

namespace kordane {

/// Asks the hero camp for the popup of the hero's next growth step: feeding below its cap, rebirth at it.
inline void askForGrowth(const Ref<UserHero>& hero) {
    EventBus::ins().dispatch(
        atLevelCap(*hero) ? GameEvent::SHOW_HERO_REBORN_PANEL : GameEvent::SHOW_CHOOSE_HERO_TO_UPGRADE_PANEL, hero);
}

} // namespace kordane
