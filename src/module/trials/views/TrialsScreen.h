#pragma once

#include "component/base/GameScreen.h"
#include "foundation/vos/dic/Pve.h"
#include "platform/controls/List.h"
#include "platform/controls/ScreenNavigator.h"

namespace kordane {

/// The side modes of the game under one row of tabs. The server names the tabs; their pages go by position.
class TrialsScreen : public GameScreen {
public:
    TrialsScreen();

private:
    void transitionCompleteHandler() override;
    void showKinds(RefList<Pve> kinds);
    void showSelectedFrame();

    Ref<List<Ref<Pve>>> _tabs;
    Ref<ScreenNavigator> _navigator;
    int _shownIndex = 0;
};

} // namespace kordane
