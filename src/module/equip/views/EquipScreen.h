#pragma once

#include "component/base/GameScreen.h"

namespace kordane {

/// The player's equipment, with a tab for each type.
class EquipScreen : public GameScreen {
public:
    EquipScreen();
};

} // namespace kordane
