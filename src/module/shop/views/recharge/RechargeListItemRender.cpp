/*
 * Shows one recharge offer, either a month card or a plain amount. The constructor makes all the
 * parts once, and commitData() sets their texts, places them by measured widths and switches the
 * marks on or off for the current item. A tap on the button bubbles RECHARGE with that item.
 */
#include "module/shop/views/recharge/RechargeListItemRender.h"

#include <string>

#include "component/base/Buttons.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GUtil.h"
#include "module/shop/model/ShopPrices.h"

namespace kordane {

RechargeListItemRender::RechargeListItemRender()
    : _descT(addAt<TextField>({140, 54}, 290, 32, "", rowStyle(22).inOneLine())),
      _priceT(addAt<Label>({140, 88}, "", rowStyle(26))),
      _cut(addAt<Image>({136, 99}, uiTexture("cut"))),
      _priceOff(addAt<Image>({0, 92}, uiTexture("priceOff"))),
      _discountT(addAt<Label>({0, 88}, "", outlinedStyle(26, HAlign::Left, 0xFFEB7F))),
      _discountIcon(addAt<Image>({2, 2}, uiTexture("discountIcon"))),
      _firstPayIcon(addAt<Image>({0, 14}, uiTexture("firstPayMore"))),
      _monthCardMark(addAt<Image>({2, 2}, uiTexture("ssell"))) {
    _starItem->visible = false;
    _itemFrame->touchable = false;
    listen(*addAt<YellowButton>({434, 40}, GUtil::text("buy")), Button::TRIGGERED,
           [this] { bubble(GameEvent::RECHARGE, data()); });
}

void RechargeListItemRender::commitData() {
    const RechargeItem& item = *data();
    const bool monthCard = item.vipCardType > 0;

    _itemFrame->setSource(uiTexture(monthCard ? "monthcard-icon" : "awGMIcon"));
    _monthCardMark->visible = monthCard;
    // The empty text clears what an earlier month card may have left in the row.
    _descT->setText(monthCard ? item.description : "");
    _nameLabel->setText(std::to_string(item.gameMoney) + GUtil::text("gameMoney"));
    _firstPayIcon->visible = GlobalVars::ins().isFirstPay;
    // Measures the name, so it has to come after the name's new text is set.
    _firstPayIcon->x = _nameLabel->x + _nameLabel->textBounds().right() + 14;

    _priceT->setText(GUtil::text("price") + moneyText(item.payType, item.money));
    _discountT->setText(moneyText(item.payType, item.discountMoney));
    // Each part is placed by the one before it, so the order counts. For a price 90 wide, the cut
    // starts at 136, is 98 wide and ends at 234, reaching 4 past the price on both sides; the
    // picture then stands at 240, and the reduced price 2 past its right edge.
    _cut->setWidth(_priceT->width() + 8);
    _priceOff->x = _cut->bounds().right() + 6;
    _discountT->x = _priceOff->bounds().right() + 2;
    // Set for every item, on as well as off, since the row may have shown another item before.
    // Without a discount the reduced price is still filled in above, but hidden.
    _discountIcon->visible = _cut->visible = _priceOff->visible = _discountT->visible = item.isDiscount != 0;
}

} // namespace kordane
