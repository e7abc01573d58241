#pragma once

#include <string>

#include "module/register/views/LoginSheet.h"

namespace kordane {

/// A question on the small sheet: a headline, a few lines under it, and its two answers in the button row.
class LoginPrompt : public LoginSheet {
public:
    LoginPrompt(const std::string& title, const std::string& headline, const std::string& body)
        : LoginSheet(title, "panel-small") {
        addAt<TextField>({40, 84}, 480, 56, headline, TextStyle{.size = 32, .color = TEXT_COLOR, .bold = true});
        addAt<TextField>({40, 146}, 480, 104, body, TextStyle{.size = 24, .color = TEXT_COLOR});
    }
};

} // namespace kordane
