#include "component/base/BaseScreen.h"

#include "foundation/model/GlobalVars.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/device/Device.h"

namespace kordane {

BaseScreen::BaseScreen() {
    listen(Device::ins(), Device::BACK_KEY, [this](Event& event) {
        const auto* navigator = dynamic_cast<const ScreenNavigator*>(parent());
        if (!navigator || navigator->activeScreen() != this) return;
        event.stop();
        if (GlobalVars::ins().enableBack) backKeyHandler();
    });
}

} // namespace kordane
