/*
 * Draws a clamped number over a track picture. The subclasses differ only in the track, the height
 * of the text and the lowest value they accept, all passed to the protected constructor.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "platform/display/Image.h"

namespace kordane {

/// A number on a track. It is passive: its owner writes the value.
class ValueBadge : public Node {
public:
    int value() const { return _value; }

    void setValue(int value) {
        // The clamped value is what `value()` returns: -5 becomes 0 for gold or energy and stays
        // -5 for crystals.
        _value = std::max(value, _lowest);
        _valueT->setText(std::to_string(_value));
    }

protected:
    ValueBadge(const char* track, double textTop, int lowest) : _lowest(lowest) {
        constexpr double ICON_WIDTH = 46;
        // The text is centred in what the icon leaves free: a track 200 wide gives 142, with 12
        // kept clear at the right end.
        const double room = add<Image>(uiTexture(track))->width() - ICON_WIDTH - 12;
        _valueT = addAt<TextField>({ICON_WIDTH, textTop}, room, 40, "0", rowStyle(28, HAlign::Centre));
    }

private:
    int _value = 0;
    int _lowest;
    Ref<TextField> _valueT;
};

/// Crystals.
class GameMoneyItem : public ValueBadge {
public:
    GameMoneyItem() : ValueBadge("gameMoneyTrack", 10, std::numeric_limits<int>::min()) {}
};

class GoldMoneyItem : public ValueBadge {
public:
    GoldMoneyItem() : ValueBadge("goldMoneyTrack", 3, 0) {}
};

class EnergyItem : public ValueBadge {
public:
    EnergyItem() : ValueBadge("energyTrack", 3, 0) {}
};

} // namespace kordane
