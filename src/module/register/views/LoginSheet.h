#pragma once

#include <string>

#include "module/register/views/LoginButton.h"

namespace kordane {

/// The titled parchment that every login screen is drawn on, with a row of two buttons at its foot. It places itself
/// under the logo of a 640 x 960 design.
class LoginSheet : public Box {
public:
    enum class Place {
        Left,
        Right,
        Below, ///< outside the sheet, under the thumb
    };

    static constexpr Size DESIGN{640, 960};
    static constexpr Color TEXT_COLOR = 0x4A2C17;

    LoginSheet(const std::string& title, const std::string& picture);

    Ref<LoginButton> addButton(const std::string& buttonName, Place place, const std::string& colour,
                               const std::string& caption);

protected:
    double buttonRowTop() const;
};

} // namespace kordane
