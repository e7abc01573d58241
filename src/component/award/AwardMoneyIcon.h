/*
 * Sets a currency picture and its amount side by side, both centred on the same horizontal line.
 */
#pragma once

#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "platform/display/Image.h"

namespace kordane {

/// A currency's picture followed by an amount.
class AwardMoneyIcon : public Node {
public:
    explicit AwardMoneyIcon(const TextStyle& style = descStyle()) : _amountT(add<Label>("", style)) {}

    void showInfo(const std::string& key, int amount) {
        constexpr double LINE_Y = 24;
        _icon->setTexture(uiTexture(key));
        // Measured after the texture is set: a picture 40 high lands at y 4. The amount follows
        // the same rule, once its text is known.
        _icon->y = LINE_Y - _icon->height() / 2;
        _amountT->setText("x" + std::to_string(amount));
        _amountT->setPosition(_icon->width() + 4, LINE_Y - _amountT->height() / 2);
    }

private:
    Ref<Image> _icon = add<Image>();
    Ref<Label> _amountT;
};

} // namespace kordane
