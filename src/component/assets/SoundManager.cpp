/*
 * Plays interface sounds by name, reading the mute switch anew at every call.
 */
#include "component/assets/SoundManager.h"

#include "component/assets/AssetUtil.h"
#include "foundation/model/GlobalVars.h"

namespace kordane {

void SoundManager::playSound(std::string_view name) {
    if (!GlobalVars::ins().muteSound) Audio::ins().play(AssetUtil::ins().uiAsset.getSound(name));
}

} // namespace kordane
