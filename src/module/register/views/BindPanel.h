#pragma once

#include "module/register/views/AccountForm.h"

namespace kordane {

/// Takes the e-mail and the password to which the quick account is to be bound.
class BindPanel : public AccountForm {
public:
    BindPanel() : AccountForm("绑定账号") {}

    void setWaiting(bool waiting) {
        touchable = !waiting;
        bindBtn->setActive(!waiting);
    }

    const Ref<LoginButton> backBtn = addButton("backBtn", Place::Left, "blue", "返回");
    const Ref<LoginButton> bindBtn = addSubmitButton("bindBtn", "绑定");
};

} // namespace kordane
