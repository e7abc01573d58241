#pragma once

#include "component/base/GameScreen.h"

namespace kordane {

/// The info room: the task awards, and the way to exchange a gift code.
class InfoRoomScreen : public GameScreen {
public:
    InfoRoomScreen();
};

} // namespace kordane
