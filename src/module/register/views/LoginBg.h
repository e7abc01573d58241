#pragma once

#include "module/register/views/LoginSkin.h"
#include "platform/display/Image.h"

namespace kordane {

/// The title picture behind the login, stretched over the whole screen.
class LoginBg : public Image {
public:
    explicit LoginBg(Size screen) : Image(loginPicture("background"), screen.width, screen.height) {}
};

} // namespace kordane
