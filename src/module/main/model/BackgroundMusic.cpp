/*
 * Keeps the music in step with the mute setting, the battle and the application's place in front
 * or behind. Each change goes through restart(), which decides afresh from the current flags.
 */
#include "module/main/model/BackgroundMusic.h"

#include <utility>

#include "component/assets/AssetUtil.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GlobalVars.h"
#include "platform/device/Device.h"

namespace kordane {

BackgroundMusic::BackgroundMusic() {
    const auto moveTo = [this](bool background) {
        _inBackground = background;
        restart();
    };
    listen(Device::ins(), Device::DEACTIVATE, [moveTo] { moveTo(true); });
    listen(Device::ins(), Device::ACTIVATE, [moveTo] { moveTo(false); });
    // restart() reads muteMusic itself, so the setting must be changed before this event is sent.
    listen(EventBus::ins(), GameEvent::TOGGLE_MUSIC, [this] { restart(); });
    restart();
}

void BackgroundMusic::setInBattle(bool inBattle) {
    // exchange() returns the old value, so repeating the current state does not start the tune
    // over. While music is muted the new state is still remembered for the next restart.
    if (std::exchange(_inBattle, inBattle) != inBattle) restart();
}

void BackgroundMusic::restart() const {
    constexpr int LOOPS = 99;
    if (GlobalVars::ins().muteMusic || _inBackground) return Audio::ins().stopMusic();
    Audio::ins().playMusic(AssetUtil::ins().uiAsset.getSound(_inBattle ? "ay" : "yh"), LOOPS);
}

} // namespace kordane
