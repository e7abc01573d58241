#pragma once

#include <string>
#include <utility>

#include "component/assets/AssetUtil.h"
#include "platform/controls/Button.h"

// The buttons of the game's look. Push buttons are 138 by 62 until they are given a size.

namespace kordane {

/// A button that is the picture of its texture key.
class TextureBtn : public Button {
public:
    explicit TextureBtn(std::string key) : Button({uiTexture(key)}), textureKey(std::move(key)) {}

    const std::string textureKey;
};

/// Confirms, or does what the view is for.
class GreenButton : public Button {
public:
    explicit GreenButton(const std::string& label = "") : Button(Theme::ins().pushButton("green"), label) {}
};

/// Cancels, or spends.
class YellowButton : public Button {
public:
    explicit YellowButton(const std::string& label = "") : Button(Theme::ins().pushButton("yellow"), label) {}
};

/// Leads aside: filters, rules, other views.
class BlueButton : public Button {
public:
    explicit BlueButton(const std::string& label = "") : Button(Theme::ins().pushButton("blue"), label) {}
};

/// A toggle whose selection means ascending order.
class SortButton : public Button {
public:
    explicit SortButton(bool ascending = false)
        : Button({.up = uiTexture("sort-descending"), .selected = uiTexture("sort-ascending")}) {
        isToggle = true;
        showSelected(ascending);
    }
};

/// A check box that a list row can set without signalling a change.
class ItemCheck : public Check {
public:
    using Check::Check;

    void setIsSelected(bool selected) { showSelected(selected); }
};

} // namespace kordane
