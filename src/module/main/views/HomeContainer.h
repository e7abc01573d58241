#pragma once

#include <functional>

#include "component/base/BaseScreen.h"

namespace kordane {

/// The home: status bar, line-up strip, village row, and the three roads to a fight.
class HomeContainer : public BaseScreen {
public:
    HomeContainer();

private:
    void addRoad(const char* textureKey, double left, std::function<void()> action);
    void backKeyHandler() override;
};

} // namespace kordane
