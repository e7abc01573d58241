#pragma once

#include <functional>

#include "component/base/GameScreen.h"
#include "platform/core/Event.h"

namespace kordane {

/// The two sound switches, the ways to the handbook, the statistics and the help, and the version line.
class MoreScreen : public GameScreen {
public:
    MoreScreen();

private:
    void addSwitch(double left, const char* label, bool& muted, const char* recordKey, EventType<bool> toggled);
    void addEntry(int cell, const char* textureKey, std::function<void()> action);
};

} // namespace kordane
