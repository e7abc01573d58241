#pragma once

#include <string>

#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One line of editable text with a caret, pasting and the input method's composition. A touch on it gives it the
/// keyboard, a touch anywhere else takes that away, and Tab hands it to the next input beside it.
class TextInput : public Box {
public:
    static constexpr EventType<> CHANGE{"change"};
    static constexpr EventType<> ENTER{"enter"};

    TextInput(double inputWidth, double inputHeight, Texture skin = {}, const TextStyle& style = {});

    size_t maxChars = 64;

    std::string text() const;
    /// Signals nothing.
    void setText(const std::string& text);
    /// Shown faintly while the input is empty.
    void setPrompt(const std::string& prompt) { _prompt->setText(prompt); }
    void setDisplayAsPassword(bool masked);

    void setFocus();
    bool hasFocus() const { return _focused; }

protected:
    void onDispose() override;

private:
    void clearFocus();
    void focusNext();
    void insert(const std::string& typed);
    void edit(EditKey key);
    void placeCaret(double left);
    void refresh();

    std::u32string _text;
    std::u32string _composed;
    size_t _caret = 0;
    bool _masked = false;
    bool _focused = false;
    Ref<Node> _line;
    Ref<Label> _prompt;
    Ref<Label> _shown;
    Ref<Quad> _underline;
    Ref<Quad> _caretBar;
    Owner _focus;
};

} // namespace kordane
