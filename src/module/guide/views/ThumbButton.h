#pragma once

#include <string>

#include "module/register/views/LoginButton.h"

namespace kordane {

/// The button that goes on, where the thumb has rested since the login.
class ThumbButton : public LoginButton {
public:
    static constexpr Point CENTRE{320, 750};

    explicit ThumbButton(const std::string& caption) : LoginButton("red", caption) {
        centrePivot();
        setPosition(CENTRE);
    }
};

} // namespace kordane
