/*
 * Lays out a price question: a description, and below it the cost and its currency icon, centred
 * as one group. renderContent() can be called again with other values, since it measures and
 * places everything anew.
 */
#include "component/dialog/CostInfoContent.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

std::string currencyIcon(int payType) {
    switch (payType) {
        case ItemConst::ITEM_MONEY_GAME:
            return "gameMoneyIcon";
        case ItemConst::ITEM_ENERGY:
            return "energyIcon";
        case ItemConst::ITEM_REPUTE:
            return "reputIcon";
        default:
            // Unknown codes fall through to gold too, so a new currency needs its own case here.
            return "goldMoneyIcon";
    }
}

CostInfoContent::CostInfoContent(const std::string& desc, int cost, int payType)
    : _descT(addChild(TextfieldFactory::createDescT("", 550, 120, 26))),
      _costT(add<Label>("", descStyle(30))),
      _icon(add<Image>()) {
    renderContent(desc, cost, payType);
}

void CostInfoContent::renderContent(const std::string& desc, int cost, int payType) {
    constexpr double COST_LINE_Y = 150;
    constexpr double ICON_GAP = 15;

    _descT->setText(desc);
    _costT->setText(GUtil::text("cost") + ": " + std::to_string(cost));
    _icon->setTexture(uiTexture(currencyIcon(payType)));

    // Text and icon are set first because their widths count here. With a 550 wide description, a
    // 100 wide cost and a 40 wide icon, left is 197.5 and the icon starts at 312.5.
    const double left = (_descT->width() - _costT->width() - ICON_GAP - _icon->width()) / 2;
    _costT->setPosition(left, COST_LINE_Y - _costT->height() / 2);
    _icon->setPosition(left + _costT->width() + ICON_GAP, COST_LINE_Y - _icon->height() / 2);
}

// The price is only displayed; paying is left to `confirmed`. Its choice carries no label, so the
// button keeps the default text.
void confirmCrystalCost(const std::string& question, int price, Callback<> confirmed, DialogChoice cancel) {
    Dialog::showDialog(DialogButtons::ConfirmAndCancel,
                       make<CostInfoContent>(question, price, ItemConst::ITEM_MONEY_GAME), {std::move(confirmed)},
                       std::move(cancel));
}

} // namespace kordane
