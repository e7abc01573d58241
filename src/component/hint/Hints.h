#pragma once

#include "component/hint/GuideArrowManager.h"
#include "component/hint/GuideMaskManager.h"
#include "component/hint/NPCManager.h"

namespace kordane {

/// Leaves only a button, given by its stage rectangle, touchable and points down at it.
inline void pointAtButton(const Rect& button) {
    GuideMaskManager::ins().showMask(button);
    GuideArrowManager::ins().showArrow({button.centre().x, button.y});
}

/// Takes the mask, the arrow and the speaker away.
inline void hideHints() {
    GuideMaskManager::ins().removeMask();
    GuideArrowManager::ins().hideArrow();
    NPCManager::ins().hideNPC();
}

} // namespace kordane
