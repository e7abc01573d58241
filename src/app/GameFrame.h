#pragma once

#include <string_view>

#include "component/base/BasePanel.h"
#include "module/main/model/BackgroundMusic.h"
#include "module/main/model/ScreenHistory.h"
#include "module/main/views/Controllbar.h"
#include "platform/controls/ScreenNavigator.h"

namespace kordane {

/// What surrounds a player for the rest of the run: background, notice bar, the navigator with every screen, control
/// bar and music. It alone answers the requests for a screen and for the popups that several modules ask for.
class GameFrame : public Node {
public:
    GameFrame();

private:
    void addScreens();
    void answerPopUpRequests();
    void showRecharge();
    void changeScreenHandler(std::string_view screenId);

    /// Made on its first visit and kept.
    template <class Screen>
    void addKept(std::string_view id) {
        _navigator->addKeptScreen(std::string(id), [] { return make<Screen>(); });
    }

    /// Made anew for every visit.
    template <class Screen>
    void addFresh(std::string_view id) {
        _navigator->addScreen(std::string(id), [] { return make<Screen>(); });
    }

    Ref<ScreenNavigator> _navigator;
    Ref<Controllbar> _cb;
    Ref<BasePanel> _friendPanel;
    Ref<BasePanel> _rechargePanel;
    ScreenHistory _history;
    Ref<BackgroundMusic> _music;
};

} // namespace kordane
