/*
 * Fills the parts that equipment rows have in common from the row's `UserEquip`. Derived rows call
 * this `commitData` first and then add or replace what is their own.
 */
#pragma once

#include "component/assets/AssetUtil.h"
#include "component/list/CardRow.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/ItemLookup.h"
#include "foundation/vos/model/UserEquip.h"
#include "platform/display/Image.h"

namespace kordane {

/// What the rows of equipment share: picture, name, stars, level and who wears the piece.
class EquipRow : public CardRow<UserEquip> {
public:
    // The mark lies over the row, and must not take the touches meant for what is beneath it.
    EquipRow() { _wornImg->touchable = false; }

protected:
    void commitData() override {
        _itemFrame->showItem(DicManager::ins().getItem(data()->itemId));
        _nameLabel->setText(itemName(data()->itemId));
        showStarAndLevel();
        // A `heroId` of 0 means that nobody wears the piece.
        _wornImg->visible = data()->heroId > 0;
        _rightT->setText(_wornImg->visible ? GUtil::text("onBy") + itemName(data()->heroId) : "");
    }

private:
    Ref<Image> _wornImg = addAt<Image>({6, 6}, uiTexture("equipedIcon"));
};

} // namespace kordane
