#include "component/base/BaseScreen.h"

#include "foundation/model/GlobalVars.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/device/Device.h"

namespace kordane {

BaseScreen::BaseScreen() {
    listen(Device::ins(), Device::BACK_KEY, [this](Event& event) {
        const auto* navigator = dynamic_cast<const ScreenNavigator*>(parent());
        if (!navigator || navigator->activeScreen() != this) return;
        event.stop();
        // However many popups are stacked, and in whichever order they close, none leaves the screen under another.
        if (GlobalVars::ins().enableBack && !PopUpManager::modalShown()) backKeyHandler();
    });
}

} // namespace kordane
