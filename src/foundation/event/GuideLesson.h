#pragma once

#include "foundation/event/EventBus.h"
#include "foundation/model/GameModel.h"
#include "platform/core/Event.h"

namespace kordane {

/// The steps of the new-player guide that the hero and equipment views take part in.
enum class GuideLesson { LineUp = 3, Upgrade = 5, Equipment = 6 };

inline bool inLesson(GuideLesson lesson) {
    return GameModel::ins().guideStep() == static_cast<int>(lesson);
}

/// Sends a trigger, but only while that lesson runs.
inline void tellGuide(GuideLesson lesson, EventType<> trigger) {
    if (inLesson(lesson)) EventBus::ins().dispatch(trigger);
}

} // namespace kordane
