#pragma once

#include <string>

#include "module/register/model/Account.h"
#include "module/register/views/LoginSheet.h"
#include "platform/controls/TextInput.h"

namespace kordane {

/// A sheet that asks for an e-mail and a password, with room for an error text above its buttons.
class AccountForm : public LoginSheet {
public:
    enum class Fields { Plain, WithName };

    static constexpr const char* EMPTY_FIELDS = "用户名或密码为空";

    explicit AccountForm(const std::string& title, Fields fields = Fields::Plain);

    /// The button that sends the form; Enter in any field presses it.
    Ref<LoginButton> addSubmitButton(const std::string& buttonName, const std::string& caption);

    /// As typed.
    Account account() const { return {_emailT->text(), _passT->text()}; }
    void setAccount(const Account& account);
    void showError(const std::string& text) { _errorT->setText(text); }

private:
    Ref<TextInput> addField(const std::string& fieldName, const std::string& caption, const std::string& prompt);

    RefList<TextInput> _fields;
    Ref<TextInput> _emailT;
    Ref<TextInput> _passT;
    Ref<TextField> _errorT;
};

} // namespace kordane
