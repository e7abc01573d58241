/*
 * Edits a line of text held as decoded characters, with the caret as an index into them. Focus
 * connects the input to the device's typing, key and composition events through one owner, and
 * clearFocus cuts all of them at once. Every edit changes the text or the caret and then calls
 * refresh, which rebuilds the labels, the caret and the scroll offset from that state.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>
#include <utility>

#include "platform/core/Timers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"
#include "platform/text/Signs.h"

namespace kordane {
namespace {

constexpr double INPUT_MARGIN = 14;
constexpr double CARET_WIDTH = 2;
constexpr EventType<> FOCUS_TAKEN{"focusTaken"};

} // namespace

TextInput::TextInput(double inputWidth, double inputHeight, Texture skin, const TextStyle& style)
    : Box(inputWidth, inputHeight) {
    add<Scale9Image>(std::move(skin), inputWidth, inputHeight);
    const auto view = addAt({INPUT_MARGIN, 0});
    // Wider than the room for text by one caret, so that a caret at the far right is not cut off.
    view->clipRect = Rect{0, 0, inputWidth - 2 * INPUT_MARGIN + CARET_WIDTH, inputHeight};
    view->touchable = false;

    // Measured on a throwaway label, because the input's own labels are still empty.
    const double lineHeight = make<Label>("字", style)->height();
    _line = view->addAt({0, (inputHeight - lineHeight) / 2});
    _prompt = _line->add<Label>("", style);
    _prompt->alpha = 0.4;
    _shown = _line->add<Label>("", style);
    _underline = _line->addAt<Quad>({0, lineHeight}, 0, CARET_WIDTH, style.color);
    _caretBar = _line->add<Quad>(CARET_WIDTH, lineHeight, style.color);
    refresh();

    listen(*this, REMOVED_FROM_STAGE, [this] { clearFocus(); });
    listen(*this, TOUCH, [this](const Touch& touch) {
        if (touch.phase != TouchPhase::Began) return;
        // Measured first, since taking the keyboard scrolls a long text to its caret.
        const double left = _line->stageToLocal(touch.position).x;
        setFocus();
        placeCaret(left);
    });
}

std::string TextInput::text() const {
    return utf8::encode(_text);
}

void TextInput::setText(const std::string& text) {
    _text = utf8::decode(text);
    _caret = _text.size();
    refresh();
}

void TextInput::setDisplayAsPassword(bool masked) {
    _masked = masked;
    refresh();
}

void TextInput::setFocus() {
    if (_focused || !stage()) return;
    Device& device = Device::ins();
    // Sent before this input listens for it, or it would take the focus from itself.
    device.dispatch(FOCUS_TAKEN);
    _focused = true;
    device.typingArea = stage()->toScreen().apply(stageBounds());

    _focus.listen(device, FOCUS_TAKEN, [this] { clearFocus(); });
    _focus.listen(device, Device::TEXT_TYPED, [this](const std::string& typed) { insert(typed); });
    _focus.listen(device, Device::EDIT_KEY, [this](EditKey key) { edit(key); });
    // Each composition event replaces the whole composed text, which stays out of the real text.
    _focus.listen(device, Device::TEXT_COMPOSED, [this](const std::string& composed) {
        _composed = utf8::decode(composed);
        refresh();
    });
    _focus.listen(*stage(), TOUCH, [this](const Touch& touch, Event& event) {
        if (touch.phase == TouchPhase::Began && !contains(static_cast<Node&>(event.target()))) clearFocus();
    });
    setInterval(_focus, 500ms, [this] { _caretBar->visible = !_caretBar->visible; });
    refresh();
}

void TextInput::onDispose() {
    clearFocus();
    Box::onDispose();
}

void TextInput::clearFocus() {
    // Removal from the stage, disposal and a touch elsewhere may each call this; only the first
    // call after a focus does anything.
    if (!std::exchange(_focused, false)) return;
    _focus.cancelAll();
    _composed.clear();
    Device::ins().typingArea.reset();
    refresh();
}

void TextInput::focusNext() {
    std::vector<TextInput*> inputs;
    for (const auto& sibling : parent()->children()) {
        if (auto* input = dynamic_cast<TextInput*>(sibling.get()); input && input->visible) inputs.push_back(input);
    }
    const auto self = std::ranges::find(inputs, this);
    // The last input hands over to the first. A lone input finds itself, and setFocus then returns
    // at once.
    if (self != inputs.end()) (std::next(self) == inputs.end() ? inputs.front() : *std::next(self))->setFocus();
}

void TextInput::insert(const std::string& typed) {
    std::u32string characters = utf8::decode(typed);
    // Drops line breaks, tabs and other control characters, which a paste may bring into the
    // single line.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // setText does not apply the limit, so the text may be longer than maxChars. The min then
    // gives a room of 0 instead of an unsigned wrap to a huge number.
    const size_t room = maxChars - std::min(maxChars, _text.size());
    // What does not fit is left out by whole signs, so that no flag is pasted by half.
    if (characters.size() > room) characters.resize(signAt(characters, room));
    _text.insert(_caret, characters);
    _caret += characters.size();
    _composed.clear();
    refresh();
    dispatch(CHANGE);
}

void TextInput::edit(EditKey key) {
    // While it composes, the keys are the input method's.
    if (!_composed.empty()) return;
    // Moving the caret leaves the length alone, so only a real deletion signals a change.
    const size_t lengthBefore = _text.size();
    switch (key) {
        case EditKey::Enter:
            return dispatch(ENTER);
        case EditKey::Tab:
            return focusNext();
        case EditKey::Backspace: {
            const size_t from = previousSign(_text, _caret);
            _text.erase(from, _caret - from);
            _caret = from;
            break;
        }
        case EditKey::Delete:
            _text.erase(_caret, nextSign(_text, _caret) - _caret);
            break;
        case EditKey::Left:
            _caret = previousSign(_text, _caret);
            break;
        case EditKey::Right:
            _caret = nextSign(_text, _caret);
            break;
        case EditKey::Home:
            _caret = 0;
            break;
        case EditKey::End:
            _caret = _text.size();
            break;
    }
    refresh();
    if (_text.size() != lengthBefore) dispatch(CHANGE);
}

void TextInput::placeCaret(double left) {
    // Counts the characters whose middle lies left of the touch. With three characters 10 wide, a
    // touch at 17 passes the middles at 5 and 15 and gives 2.
    const auto before = std::ranges::count_if(_shown->layout().characters, [left](const auto& character) {
        return character.x + character.advance / 2 < left;
    });
    // A finger on the right half of a sign puts the caret after the whole of it.
    _caret = signAt(_text, std::min(static_cast<size_t>(before), _text.size()));
    if (_caret < static_cast<size_t>(before)) _caret = nextSign(_text, _caret);
    refresh();
}

void TextInput::refresh() {
    // The composition is spliced into a copy for display; the text itself changes only on insert.
    std::u32string shown = std::u32string(_text).insert(_caret, _composed);
    // One star per character keeps the caret's index valid in the masked text.
    if (_masked) shown.assign(shown.size(), U'*');
    _shown->setText(utf8::encode(shown));
    _prompt->visible = shown.empty();

    const auto leftOf = [this](size_t index) {
        const auto& characters = _shown->layout().characters;
        // An index past the last character stands for the end of the line.
        return index < characters.size() ? characters[index].x : _shown->textSize().width;
    };
    _caretBar->visible = _focused;
    _caretBar->x = leftOf(_caret + _composed.size());
    _underline->x = leftOf(_caret);
    _underline->setWidth(_caretBar->x - _underline->x);

    const double room = size().width - 2 * INPUT_MARGIN;
    // Shifts the line just far enough to keep the caret in view: with a room of 172, a caret at
    // 220 gives -48 and one at 100 gives 0. Without focus the beginning shows.
    _line->x = _focused ? std::min(0.0, room - _caretBar->x) : 0;
}

} // namespace kordane
