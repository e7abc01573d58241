/*
 * Wires the bridge to the scope's extension: a second instance is refused before anything is
 * subscribed, and the status listener is in place before "init" goes out.
 */
#include "platform/gamecenter/BrisvelGamePlatform.h"

#include <stdexcept>

namespace kordane {

BrisvelGamePlatform::BrisvelGamePlatform() : _extension(Scope::get<GameCenterExtension>()) {
    if (Scope::find<BrisvelGamePlatform>()) throw std::logic_error("Singleton Class use ins");
    listen(_extension, GameCenterExtension::STATUS,
           [this](std::string_view code) { dispatch(GameCenterExtension::STATUS, code); });
    _extension.call("init", {KORDANE_GAME_CENTER_APP_ID, KORDANE_GAME_CENTER_APP_KEY, "kordane"});
}

} // namespace kordane
