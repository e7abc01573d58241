/*
 * Draws one equipment slot of a hero: a fixed mark for its type, and either the worn piece with
 * level and name or the empty picture. The piece found by showWornBy is kept, so the owner can ask
 * equip() what a tap should open.
 */
#include "module/hero/views/team/HeroTeamDetailEquipItem.h"

#include <array>
#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/utils/ItemLookup.h"

namespace kordane {

HeroTeamDetailEquipItem::HeroTeamDetailEquipItem(int equipType)
    : Box(110, 110),
      type(equipType),
      _emptyImg(add<Image>(uiTexture("addEquipBg"))),
      _itemFrame(addAt<ItemFrame>({1, 1})),
      _levelT(addAt<TextField>({4, 80}, 102, 24, "", outlinedStyle(22))),
      _nameT(addChild(TextfieldFactory::createDescT("", 170, 30, 23), {-30, 112})) {
    constexpr std::array MARKS{"weaponTip", "clothesTip", "talismasTip"};
    // The attack type gives index 0, the weapon mark; a type outside the three makes at() throw.
    addAt<Image>({-18, -12}, uiTexture(MARKS.at(static_cast<size_t>(type - EquipTypeConst::EQUIP_TYPE_ATTACK))));
}

void HeroTeamDetailEquipItem::showWornBy(const UserHero& hero) {
    // Starting from none lets a hero without a matching piece empty the slot instead of keeping
    // the previous hero's.
    _equip = nullptr;
    for (const auto& worn : hero.userEquips) {
        if (worn->equipType == type) _equip = worn;
    }

    _emptyImg->visible = !_equip;
    _levelT->visible = _nameT->visible = _equip != nullptr;
    if (!_equip) return _itemFrame->showItem(nullptr);

    _itemFrame->showItem(DicManager::ins().getItem(_equip->itemId), _equip->star);
    // A piece of level 20 reads "Lv20", or "Lv20(MAX)" at its cap.
    _levelT->setText("Lv" + std::to_string(_equip->level) + (atLevelCap(*_equip) ? "(MAX)" : ""));
    _nameT->setText(itemName(_equip->itemId));
}

} // namespace kordane
