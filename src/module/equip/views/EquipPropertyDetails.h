#pragma once

#include "component/detail/CardBlock.h"
#include "component/detail/StatLine.h"
#include "component/frame/StarItem.h"
#include "platform/amf/Value.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The text block of a piece of equipment: name, stars, level and the stat that it adds.
class EquipPropertyDetails : public CardBlock {
public:
    EquipPropertyDetails();

    /// A `UserEquip` as it is, or an `Equip` at level 1.
    void showInfo(const amf::Value& record);

private:
    Ref<StarItem> _starItem;
    Ref<TextField> _levelT;
    Ref<Label> _maxT;
    Ref<StatLine> _stat;
};

} // namespace kordane
