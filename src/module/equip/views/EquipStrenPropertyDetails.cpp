/*
 * Writes what the next level of a piece brings and costs. `growthText` gives level and value the
 * same form, and `strenValueText` is also used outside this block for the tip after a
 * strengthening.
 */
#include "module/equip/views/EquipStrenPropertyDetails.h"

#include <cstdint>
#include <string_view>

#include "foundation/consts/EquipTypeConst.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/utils/ItemLookup.h"

namespace kordane {

namespace {

// The cap is that of the piece, whichever figure is written: level 9 reads "9->10" below it, and
// "9 (MAX)" at it, where `next` is ignored.
std::string growthText(const UserEquip& equip, std::string_view label, int now, int64_t next) {
    return std::string(label) + ":" + std::to_string(now) +
           (atLevelCap(equip) ? " (MAX)" : "->" + std::to_string(next));
}

} // namespace

std::string strenValueText(const UserEquip& equip) {
    return growthText(equip, EquipTypeConst::typeDesc(equip.equipType), equip.equipValue, equip.nextEquipValue);
}

std::string strenNowText(const UserEquip& equip) {
    return std::string(EquipTypeConst::typeDesc(equip.equipType)) + ":" + std::to_string(equip.equipValue);
}

EquipStrenPropertyDetails::EquipStrenPropertyDetails() {
    addInset(54, 160);
    addHeading(70, GUtil::text("strenPrev"));
    _levelT = addLine(118);
    _valueT = addLine(162);

    // The first inset ends at 54 + 160 = 214, which leaves a gap of 12 before this one.
    addInset(226, 114);
    addHeading(242, GUtil::text("strenCost") + ":");
    _costT = addLine(290);
}

void EquipStrenPropertyDetails::showInfo(const UserEquip& equip) {
    _nameT->setText(itemName(equip.itemId));
    // Widened before the addition, so that the sum can't overflow an `int`.
    _levelT->setText(growthText(equip, GUtil::text("level"), equip.level, int64_t{equip.level} + 1));
    _valueT->setText(strenValueText(equip));
    _costT->setText(std::to_string(equip.nextMoney) + GUtil::text("gdmoney"));
    // At the cap there is no further level to pay for, so the price is hidden.
    _costT->visible = !atLevelCap(equip);
}

} // namespace kordane
