/*
 * Writes the list price and the VIP price, then lays the parts out from left to right. The layout
 * is redone on each call because every position depends on the width of the price text.
 */
#include "component/badge/VipPriceLine.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/dialog/CostInfoContent.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/Prices.h"

namespace kordane {

VipPriceLine::VipPriceLine()
    : _priceT(add<Label>("", rowStyle(25))),
      _cut(addAt<Image>({-4, 11}, uiTexture("cut"))),
      _icon(add<Image>(uiTexture("goldMoneyIcon"), 36, 36)),
      _vipBtn(add<VipBtn>()),
      _vipPriceT(add<Label>("", outlinedStyle(26, HAlign::Left, 0xFFEB7F))) {
    _vipBtn->setScale(0.8);
}

void VipPriceLine::showPrice(int price, int payType) {
    _priceT->setText(GUtil::text("price") + ":  " + std::to_string(price));
    if (payType == ItemConst::ITEM_MONEY_GAME || payType == ItemConst::ITEM_MONEY_GOLD)
        _icon->setTexture(uiTexture(currencyIcon(payType)));
    _vipPriceT->setText(std::to_string(vipPrice(price)));
    // The VIP price is always written, but seen only with the stroke through the list price.
    _cut->visible = _vipPriceT->visible = hasVipPrice();

    // The stroke starts at -4, so 8 more than the text lets it stick out by 4 at either end. Each
    // later part is placed from the one before, so this order matters: a text 100 wide puts the
    // icon at 106 and, if that is 36 wide, the badge at 158.
    _cut->setWidth(_priceT->width() + 8);
    _icon->x = _priceT->width() + 6;
    _vipBtn->x = _icon->bounds().right() + 16;
    _vipPriceT->x = _vipBtn->bounds().right() + 8;
}

} // namespace kordane
