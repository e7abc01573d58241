#pragma once

#include "module/register/views/LoginSheet.h"

namespace kordane {

/// Asks the owner of a quick account to bind it to an e-mail and a password.
class InfoBindPanel : public LoginSheet {
public:
    InfoBindPanel() : LoginSheet("绑定提示", "panel-small") {
        addAt<TextField>({40, 84}, 480, 56, "你正在使用快速账号",
                         TextStyle{.size = 32, .color = TEXT_COLOR, .bold = true});
        addAt<TextField>({40, 146}, 480, 104, "更换设备或清除数据后，进度将无法找回。\n绑定邮箱和密码，即可随时登录。",
                         TextStyle{.size = 24, .color = TEXT_COLOR});
    }

    const Ref<LoginButton> ignoreBtn = addButton("ignoreBtn", Place::Left, "blue", "以后再说");
    const Ref<LoginButton> goBindBtn = addButton("goBindBtn", Place::Right, "green", "去绑定");
};

} // namespace kordane
