#pragma once

#include "component/base/GameScreen.h"
#include "platform/controls/TabBar.h"
#include "platform/core/Ref.h"

namespace kordane {

/// The line-up editor, the heroes and the souls. It also opens the growth popups for the whole game, so it is made
/// with the home and not on its first visit.
class HeroCampScreen : public GameScreen {
public:
    HeroCampScreen();

private:
    void transitionCompleteHandler() override;

    Ref<TabBar> _tabs;
};

} // namespace kordane
