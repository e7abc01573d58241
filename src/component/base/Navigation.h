#pragma once

#include <string_view>

#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"

namespace kordane {

/// Asks the root for a screen of `ScreenConst`, or with `ScreenConst::BACK` for the one before.
inline void changeScreen(std::string_view screenId) {
    EventBus::ins().dispatch(GameEvent::CHANGE_SCREEN, screenId);
}

inline void openLineUpEditor() {
    changeScreen(ScreenConst::SCREEN_HERO_CAMP);
    EventBus::ins().dispatch(GameEvent::SHOW_EMBATTLE_TAB);
}

} // namespace kordane
