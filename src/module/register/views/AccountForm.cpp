/*
 * Lays out the form from the top down: the constructor adds the fields, each placed by how many
 * came before it, then fits the error text into the gap between the last field and the button row.
 * Every field goes through one routine that also holds its text to the byte limit. The submit
 * button comes after construction, when the fields it listens to exist.
 */
#include "module/register/views/AccountForm.h"

#include "platform/core/Utf8.h"

namespace kordane {
namespace {

constexpr Rect FIRST_FIELD{124, 90, 396, 56};
constexpr double FIELD_STRIDE = 70;
constexpr double FORM_MARGIN = 36;
constexpr Insets FIELD_BORDER{14, 14, 14, 14};
/// The most the server takes of an address or a password, counted in bytes of UTF-8.
constexpr size_t FIELD_MAX_BYTES = 128;

/// The longest beginning of `text` that takes at most `bytes`, cut between characters.
std::string cutToBytes(const std::string& text, size_t bytes) {
    // With a limit of 128, 127 Latin letters and then a three-byte Chinese character would make
    // 130, so the result is the 127 letters and no broken character.
    std::string kept;
    for (const char32_t character : utf8::decode(text)) {
        const std::string encoded = utf8::encode(std::u32string(1, character));
        if (kept.size() + encoded.size() > bytes) break;
        kept += encoded;
    }
    return kept;
}

} // namespace

AccountForm::AccountForm(const std::string& title, Fields fields)
    : LoginSheet(title, fields == Fields::WithName ? "panel" : "panel-small") {
    _emailT = addField("emailT", "邮箱", "请输入邮箱");
    if (fields == Fields::WithName) addField("nameT", "昵称", "选填");
    _passT = addField("passT", "密码", "请输入密码");
    _passT->setDisplayAsPassword(true);

    // Must follow the last field: with two fields the password ends at 160 + 56 = 216 and the
    // error starts at 218; with three it starts at 288.
    const double top = _passT->bounds().bottom() + 2;
    _errorT = addAt<TextField>({FORM_MARGIN, top}, size().width - 2 * FORM_MARGIN, buttonRowTop() - top - 2, "",
                               TextStyle{.size = 22, .color = 0xB3241A, .bold = true});
    _errorT->name = "errorT";
}

Ref<LoginButton> AccountForm::addSubmitButton(const std::string& buttonName, const std::string& caption) {
    auto button = addButton(buttonName, Place::Right, "green", caption);
    // Enter goes through `press`, so it does nothing while the form waits with its input off.
    for (const auto& field : _fields) button->listen(*field, TextInput::ENTER, [&sender = *button] { sender.press(); });
    return button;
}

void AccountForm::setAccount(const Account& account) {
    _emailT->setText(account.email);
    _passT->setText(account.password);
}

Ref<TextInput> AccountForm::addField(const std::string& fieldName, const std::string& caption,
                                     const std::string& prompt) {
    const double top = FIRST_FIELD.y + FIELD_STRIDE * static_cast<double>(_fields.size());
    addAt<TextField>({FORM_MARGIN, top}, FIRST_FIELD.x - FORM_MARGIN - 8, FIRST_FIELD.height, caption,
                     TextStyle{.color = TEXT_COLOR, .bold = true});

    Texture skin = loginPicture("input");
    skin.slice = FIELD_BORDER;
    auto field = addAt<TextInput>({FIRST_FIELD.x, top}, FIRST_FIELD.width, FIRST_FIELD.height, skin,
                                  TextStyle{.size = 26, .color = TEXT_COLOR});
    field->name = fieldName;
    // No character takes less than a byte; what takes more is cut back to what the server takes.
    field->maxChars = FIELD_MAX_BYTES;
    // Setting the cut text may raise the event again, but the text then fits and the handler stops
    // there.
    listen(*field, TextInput::CHANGE, [&input = *field] {
        if (input.text().size() > FIELD_MAX_BYTES) input.setText(cutToBytes(input.text(), FIELD_MAX_BYTES));
    });
    field->setPrompt(prompt);
    _fields.push_back(field);
    return field;
}

} // namespace kordane
