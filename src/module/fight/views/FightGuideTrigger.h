#pragma once

#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"

namespace kordane {

/// Whether the new-player guide is leading the player through the first fight.
inline bool isInFightGuide() {
    constexpr int FIRST_FIGHT_STEP = 4;
    return GameModel::ins().guideStep() == FIRST_FIGHT_STEP;
}

/// Tells that step of the guide what has happened; at any other time, nothing.
inline void triggerFightGuide(EventType<> trigger) {
    if (isInFightGuide()) EventBus::ins().dispatch(trigger);
}

} // namespace kordane
