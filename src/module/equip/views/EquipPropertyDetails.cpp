/*
 * Fills the text block from either a player's piece or a catalogue row. `showInfo` first brings
 * both kinds down to a catalogue row and its item, then takes level and value from the piece if
 * there is one, or else level 1 and the item's base value.
 */
#include "module/equip/views/EquipPropertyDetails.h"

#include <string>

#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/vos/dic/Equip.h"
#include "foundation/vos/dic/Item.h"
#include "foundation/vos/model/UserEquip.h"
#include "platform/text/TextStyle.h"

namespace kordane {

namespace {

// A type that is neither attack nor defense gets the life value.
int baseValue(const Item& item, int equipType) {
    if (equipType == EquipTypeConst::EQUIP_TYPE_ATTACK) return item.oriAttack;
    return equipType == EquipTypeConst::EQUIP_TYPE_DEFENSE ? item.oriDefense : item.oriLife;
}

} // namespace

EquipPropertyDetails::EquipPropertyDetails()
    : _starItem(addStars()),
      _levelT(addLevel(110)),
      _maxT(addAt<Label>({120, 115}, "MAX", outlinedStyle(27, HAlign::Left, 0xFFD24A))),
      _stat(addAt<StatLine>({0, 174})) {}

void EquipPropertyDetails::showInfo(const amf::Value& record) {
    const auto piece = record.record<UserEquip>();
    // A player's piece names its catalogue row by `equipId`; otherwise the record has to be that
    // row itself.
    const auto row = piece ? DicManager::ins().getEquip(piece->equipId) : record.record<Equip>();
    const auto found = row ? DicManager::ins().getItem(row->itemId) : nullptr;
    // If row or item is not found, a default `Item` stands in, so the lines below need no null
    // checks.
    const Item item = found ? *found : Item{};
    const int type = (row ? amf::Value(row) : record)["equipType"].toInt();

    _nameT->setText(item.name);
    _starItem->setStar(item.star);
    _levelT->setText(std::to_string(piece ? piece->level : 1));
    _maxT->visible = piece && atLevelCap(*piece);
    _stat->setType(type);
    _stat->setValue(piece ? piece->equipValue : baseValue(item, type));
}

} // namespace kordane
