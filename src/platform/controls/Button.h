#pragma once

#include <string>

#include "platform/controls/Theme.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// A push button or, with `isToggle`, one that each tap selects and deselects. It is as large as its skin until it is
/// given a size. A tap on it, also while it is disabled, is no tap on what holds it.
class Button : public Box {
public:
    static constexpr EventType<> TRIGGERED{"triggered"};
    static constexpr EventType<> CHANGE{"change"};

    explicit Button(ButtonSkin skin, const std::string& label = "");

    bool isToggle = false;

    const std::string& label() const { return _label->text(); }
    void setLabel(const std::string& label) { _label->setText(label); }
    TextField& labelField() { return *_label; }

    void setSkin(ButtonSkin skin);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    bool isSelected() const { return _selected; }
    /// Signals `CHANGE` when it differs.
    void setSelected(bool selected);
    /// Signals nothing.
    void showSelected(bool selected);

protected:
    void resized() override;

private:
    void onTouch(const Touch& touch);
    void onTap();
    void refresh();

    ButtonSkin _skin;
    Ref<Node> _face;
    Ref<Scale9Image> _image;
    Ref<TextField> _label;
    bool _enabled = true;
    bool _selected = false;
    bool _pressed = false;
};

/// A check box; its label stands to the right of the box.
class Check : public Button {
public:
    explicit Check(const std::string& label = "", TextStyle style = {});

    Rect localBounds() const override;

private:
    Ref<Label> _caption;
};

} // namespace kordane
