#pragma once

#include <optional>

#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/EquipTypeConst.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One stat of a card, 285 by 44: its plate, its value and what equipment adds to it.
class StatLine : public Node {
public:
    /// The types are those of `EquipTypeConst`.
    explicit StatLine(int type = EquipTypeConst::EQUIP_TYPE_ATTACK);

    void setType(int type);
    int value() const { return _value; }
    void setValue(int value, Color color = TEXT_BROWN);
    void setAddOn(std::optional<int> addOn);

private:
    int _value = 0;
    Ref<Scale9Image> _plate;
    Ref<TextField> _labelT;
    Ref<Label> _valueT;
    Ref<Label> _addT;
};

} // namespace kordane
