#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace kordane {

/// The codes of the extension's status notices.
namespace EventCode {
inline constexpr std::string_view LOGIN_SUCCESS = "loginSuccess";
inline constexpr std::string_view LOGIN_FAIL = "loginFail";
inline constexpr std::string_view PAY_SUCCESS = "paySuccess";
inline constexpr std::string_view PAY_FAIL = "payFail";
inline constexpr std::string_view UPDATE_BEGIN = "beginUpdated";
inline constexpr std::string_view UPDATE_COMPLETE = "endUpdated";
inline constexpr std::string_view HAS_UPDATE = "hasUpdated";
} // namespace EventCode

/// The device's game-centre extension. A desktop has none, so this one stands in: it takes every call and does
/// nothing. A device that has one installs a subclass.
class GameCenterExtension : public EventDispatcher {
public:
    using Argument = std::variant<std::string, int>;

    static constexpr std::string_view ID = "com.game.gamecenter.sdk.ane";
    /// Carries an `EventCode`.
    static constexpr EventType<std::string_view> STATUS{"status"};

    virtual void call(std::string_view /*function*/, const std::vector<Argument>& /*arguments*/) {}
};

} // namespace kordane
