/*
 * Shows one stat on a plate chosen by type, with an optional equipment bonus after it. The number
 * is kept beside its text so that callers can read it back and raise it.
 */
#include "component/detail/StatLine.h"

#include <algorithm>
#include <array>
#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/detail/CardBlock.h"
#include "platform/display/Texture.h"
#include "platform/text/TextStyle.h"

namespace kordane {

StatLine::StatLine(int type) {
    add<Scale9Image>(uiTexture("propDetailBg"), CardBlock::WIDTH, 44);
    _plate = add<Scale9Image>(Texture{}, 108, 44);
    _labelT = addAt<TextField>({46, 6}, 54, 32, "", rowStyle(24, HAlign::Centre));
    _valueT = addAt<Label>({119, 7}, "", accentedStyle(24));
    _addT = addAt<Label>({0, 9}, "", accentedStyle(21));
    _addT->setColor(0xFFEB7F);
    // Comes last because it writes to the plate and label made above.
    setType(type);
}

void StatLine::setType(int type) {
    constexpr std::array PLATES{"propAttackBg", "propDefenceBg", "propLifeBg"};
    // Types outside 1 to 3 take the nearest plate: 0 gives attack, 5 gives life. The label uses
    // the type unclamped.
    _plate->setTexture(uiTexture(PLATES[static_cast<size_t>(std::clamp(type, 1, 3) - 1)]));
    _labelT->setText(std::string(EquipTypeConst::typeDesc(type)));
}

void StatLine::setValue(int value, Color color) {
    _value = value;
    _valueT->setText(std::to_string(value));
    _valueT->setColor(color);
    // The bonus starts 12 past the end of the value, so it has to move whenever the digits change.
    _addT->x = _valueT->bounds().right() + 12;
}

void StatLine::setAddOn(std::optional<int> addOn) {
    _addT->setText(addOn ? "+" + std::to_string(*addOn) : "");
}

} // namespace kordane
