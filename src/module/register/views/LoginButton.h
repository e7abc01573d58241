#pragma once

#include <string>

#include "module/register/views/LoginSkin.h"
#include "platform/controls/Button.h"

namespace kordane {

/// A button of the login screens. It acts as soon as it is pressed down, and is half transparent while it is off.
class LoginButton : public Button {
public:
    static constexpr EventType<> PRESSED{"pressed"};

    LoginButton(const std::string& colour, const std::string& caption)
        : Button({loginPicture("button-" + colour)}, caption) {
        listen(*this, TOUCH, [this](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) press();
        });
    }

    void setActive(bool active) {
        touchable = active;
        alpha = active ? 1 : 0.5;
    }

    /// Does nothing while it, or anything that holds it, takes no input.
    void press() {
        for (const Node* node = this; node; node = node->parent()) {
            if (!node->touchable || !node->visible) return;
        }
        dispatch(PRESSED);
    }
};

} // namespace kordane
