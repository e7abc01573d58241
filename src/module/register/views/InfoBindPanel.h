#pragma once

#include "module/register/views/LoginPrompt.h"

namespace kordane {

/// Asks the owner of a quick account to bind it to an e-mail and a password.
class InfoBindPanel : public LoginPrompt {
public:
    InfoBindPanel()
        : LoginPrompt("绑定提示", "你正在使用快速账号",
                      "更换设备或清除数据后，进度将无法找回。\n绑定邮箱和密码，即可随时登录。") {}

    const Ref<LoginButton> ignoreBtn = addButton("ignoreBtn", Place::Left, "blue", "以后再说");
    const Ref<LoginButton> goBindBtn = addButton("goBindBtn", Place::Right, "green", "去绑定");
};

} // namespace kordane
