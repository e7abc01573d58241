#pragma once

#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

namespace kordane {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab };

/// What the application hears from the device and asks of it. The window carries both ways; a test plays its part.
class Device : public EventDispatcher {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    /// Escape on a desktop. Whoever consumes it stops the event.
    static constexpr EventType<> BACK_KEY{"backKey"};
    static constexpr EventType<EditKey> EDIT_KEY{"editKey"};
    /// Typed, pasted, or committed by the input method.
    static constexpr EventType<const std::string&> TEXT_TYPED{"textTyped"};
    /// What the input method is still composing.
    static constexpr EventType<const std::string&> TEXT_COMPOSED{"textComposed"};

    static constexpr double FULL_FRAME_RATE = 60;

    static Device& ins() { return Scope::get<Device>(); }

    double frameRate = FULL_FRAME_RATE;
    bool keepAwake = false;
    /// Where on the screen text is being typed, if it is.
    std::optional<Rect> typingArea;

    /// Ends the application after this frame.
    void exit() { _exiting = true; }
    bool exiting() const { return _exiting; }

private:
    bool _exiting = false;
};

} // namespace kordane
