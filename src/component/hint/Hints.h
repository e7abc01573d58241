#pragma once

#include "component/hint/GuideArrowManager.h"
#include "component/hint/GuideMaskManager.h"
#include "component/hint/NPCManager.h"

namespace kordane {

/// Takes the mask, the arrow and the speaker away.
inline void hideHints() {
    GuideMaskManager::ins().removeMask();
    GuideArrowManager::ins().hideArrow();
    NPCManager::ins().hideNPC();
}

} // namespace kordane
