/*
 * Keeps three flags (enabled, selected, pressed) and turns them into a texture, a tint and a scale
 * in refresh(), which every change of them ends in. Touches set the pressed look, while a tap goes
 * separately through onTap(). Picture and label hang in a face node whose origin is the button's
 * centre, so scaling the face shrinks both about the middle.
 */
#include "platform/controls/Button.h"

#include <utility>

namespace kordane {
namespace {

constexpr double BUTTON_LABEL_MARGIN = 8;
constexpr double PRESSED_SCALE = 0.96;
constexpr Color PRESSED_TINT = 0xC8C8C8;
constexpr Color DISABLED_TINT = 0x808080;
constexpr Color DISABLED_LABEL = 0xD0C8C0;
constexpr double CHECK_CAPTION_GAP = 10;

} // namespace

Button::Button(ButtonSkin skin, const std::string& label)
    : _skin(std::move(skin)),
      _face(add()),
      _image(_face->add<Scale9Image>()),
      _label(_face->add<TextField>(0, 0, "", TextStyle{.size = 27, .color = WHITE, .bold = true, .outline = INK})) {
    _face->touchable = false;
    setSize(_skin.up.width(), _skin.up.height());
    setLabel(label);
    refresh();

    listen(*this, TOUCH, [this](const Touch& touch) { onTouch(touch); });
    listen(*this, TAP, [this](Event& event) {
        event.stop();
        onTap();
    });
    // A button taken away while held gets a made-up cancelled touch, so that it does not come back
    // looking pressed.
    listen(*this, REMOVED_FROM_STAGE,
           [this] { onTouch({.phase = TouchPhase::Cancelled, .position = {}, .start = {}}); });
}

void Button::setSkin(ButtonSkin skin) {
    _skin = std::move(skin);
    refresh();
}

void Button::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    _label->setColor(enabled ? WHITE : DISABLED_LABEL);
    refresh();
}

void Button::setSelected(bool selected) {
    if (selected == _selected) return;
    showSelected(selected);
    dispatch(CHANGE);
}

void Button::showSelected(bool selected) {
    _selected = selected;
    refresh();
}

void Button::resized() {
    // For a button of 100 by 40 the face stands at (50, 20) and the image at (-50, -20) within it;
    // a 27 high label gets a width of 84 and stands at (-42, -14.5).
    const Point centre{size().width / 2, size().height / 2};
    _face->setPosition(centre);
    _image->setSize(size());
    _image->setPosition(centre * -1);
    // One line high, so that a long label shrinks rather than wraps.
    const double lineHeight = _label->style().size;
    _label->setSize(size().width - 2 * BUTTON_LABEL_MARGIN, lineHeight);
    _label->setPosition(BUTTON_LABEL_MARGIN - centre.x, -lineHeight / 2 - 1);
}

void Button::onTouch(const Touch& touch) {
    // Tested on each touch event, so the pressed look goes when the finger slides off and returns
    // when it slides back.
    _pressed = !touch.over() && covers(stageToLocal(touch.position));
    refresh();
}

void Button::onTap() {
    if (!_enabled) return;
    // Toggling comes first: listeners of TRIGGERED already read the new selection, and CHANGE
    // reaches them earlier.
    if (isToggle) setSelected(!_selected);
    dispatch(TRIGGERED);
}

void Button::refresh() {
    const bool down = _pressed && _enabled;
    const Texture& rest = _selected && _skin.selected ? _skin.selected : _skin.up;
    // Disabled outranks pressed. Where the skin has no picture for the state, the resting one is
    // drawn instead and the tint below marks the state.
    const Texture& special = !_enabled ? _skin.disabled : down ? _skin.down : rest;
    _image->setTexture(special ? special : rest);
    _image->tint = special ? WHITE : down ? PRESSED_TINT : DISABLED_TINT;
    _face->setScale(down ? PRESSED_SCALE : 1);
}

Check::Check(const std::string& label, TextStyle style)
    : Button(Theme::ins().check()), _caption(add<Label>(label, std::move(style))) {
    isToggle = true;
    // The caption is a child of the button, not of the face, so it keeps its size while the box
    // shrinks under a press.
    _caption->setPosition(size().width + CHECK_CAPTION_GAP, (size().height - _caption->size().height) / 2);
}

Rect Check::localBounds() const {
    return Button::localBounds().unite(_caption->bounds());
}

} // namespace kordane
