#pragma once

#include <string>

#include "platform/core/Scope.h"
#include "platform/gamecenter/GameCenterExtension.h"

namespace kordane {

/// The one bridge to the game-centre extension, which it initialises on first use. It passes the extension's
/// `STATUS` notices on to its own listeners.
class BrisvelGamePlatform : public EventDispatcher {
public:
    static BrisvelGamePlatform& ins() { return Scope::get<BrisvelGamePlatform>(); }

    /// Throws when there is one already.
    BrisvelGamePlatform();

    void setParam(const std::string& domain, const std::string& source) {
        _extension.call("setParam", {domain, source});
    }
    void checkVersion(int platform) { _extension.call("checkVersion", {platform}); }

private:
    GameCenterExtension& _extension;
};

} // namespace kordane
