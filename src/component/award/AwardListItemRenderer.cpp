/*
 * Redraws one reused cell whenever its list hands it an award. The name and frame come from the
 * dictionary item where there is one, and the item group decides between the item's own icon and
 * the group's picture.
 */
#include "component/award/AwardListItemRenderer.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/award/AwardPictures.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/manager/DicManager.h"

namespace kordane {

AwardListItemRenderer::AwardListItemRenderer(double cellHeight)
    : ItemRenderer(WIDTH, cellHeight),
      _itemFrame(addAt<ItemFrame>({3, 5})),
      _nameT(addAt<TextField>({NAME_MARGIN, 116}, WIDTH - 2 * NAME_MARGIN, 60, "",
                              TextStyle{.size = 22, .color = TEXT_BROWN, .vAlign = VAlign::Top})),
      _countT(addAt<TextField>({10, 78}, 98, 30, "", outlinedStyle(25, HAlign::Left))),
      _soulIcon(addAt<Image>({-3, 0}, uiTexture("heroSoulIcon"))) {}

void AwardListItemRenderer::commitData() {
    const AwardItem& award = *data();
    const auto item = DicManager::ins().getItem(award.itemId);
    const bool soul = award.groupId == ItemConst::ITEM_SOUL;
    const bool hero = soul || award.groupId == ItemConst::ITEM_HERO;

    _nameT->setText(item ? item->name : award.name);
    // An amount of 1 or less is left blank, so 1 shows nothing and 3 shows "x3".
    _countT->setText(award.displayCount > 1 ? "x" + std::to_string(award.displayCount) : "");
    _soulIcon->visible = soul;

    // `showItem` runs for every award, with null for a group without icons of its own; the group's
    // picture is set after it, so that it has the last word.
    _itemFrame->showItem(hasOwnIcon(award.groupId) ? item : nullptr);
    if (!hasOwnIcon(award.groupId)) _itemFrame->setSource(uiTexture(awardGroupPicture(award.groupId)));
    if (!hero && award.groupId != ItemConst::ITEM_EQUIP) _itemFrame->setColor(1);
    // A row is found only if the item exists too, which is why `item->stage` below needs no check.
    // A soul takes stage 1 whatever its item says.
    if (const auto row = hero && item ? DicManager::ins().getHero(award.obj["heroId"].toNumber()) : nullptr) {
        _itemFrame->setIsHero(true);
        _itemFrame->setType(row->heroType);
        _itemFrame->setStage(soul ? 1 : item->stage);
    }
}

} // namespace kordane
