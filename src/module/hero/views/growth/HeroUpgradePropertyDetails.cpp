/*
 * Shows the hero's stats and, on a sheet below, the number of materials, the experience they give
 * and what they cost. The constructor builds the captions once and keeps the value fields, which
 * showInfo() rewrites on each call. Experience and price both come from a single feedingOf()
 * result.
 */
#include "module/hero/views/growth/HeroUpgradePropertyDetails.h"

#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/utils/GUtil.h"
#include "module/hero/model/Feeding.h"
#include "platform/display/Image.h"
#include "platform/text/TextStyle.h"

namespace kordane {

namespace {

// A price type other than these two gives an empty word, so the price then stands alone.
std::string currencyWord(int priceType) {
    if (priceType == ItemConst::ITEM_MONEY_GAME) return GUtil::text("gameMoney");
    return priceType == ItemConst::ITEM_MONEY_GOLD ? GUtil::text("gdmoney") : "";
}

} // namespace

HeroUpgradePropertyDetails::HeroUpgradePropertyDetails() : _stats(add<UserHeroPropertyDetails>()) {
    Node& sheet = *addAt<Scale9Image>({-300, 354}, uiTexture("panelInsideBg"), 585, 152);
    _countT = addLine(sheet, 14, "mtHero");
    _expT = addLine(sheet, 58, "upExpPrv");
    _costT = addLine(sheet, 102, "upCost");
}

// Adds a caption and a right-aligned value on one row, but returns only the value field, since the
// caption does not change afterwards.
Ref<TextField> HeroUpgradePropertyDetails::addLine(Node& sheet, double top, std::string_view captionKey) {
    sheet.addAt<TextField>({28, top}, 280, 36, GUtil::text(captionKey) + ":", descStyle(26));
    return sheet.addAt<TextField>({310, top}, 247, 36, "", accentedStyle(28, HAlign::Right));
}

void HeroUpgradePropertyDetails::showInfo(const Ref<UserHero>& userHero, const RefList<UserHero>& materialHeros) {
    const Feeding feeding = feedingOf(materialHeros);
    const bool none = materialHeros.empty();
    _stats->showInfo(userHero);
    _countT->setText(none ? "0张" : std::to_string(materialHeros.size()));
    _expT->setText("+" + std::to_string(feeding.exp));
    // Without materials there is no price to quote, so a question mark stands in. A price of 500
    // reads as "500" followed directly by the currency word.
    _costT->setText(none ? "?" : std::to_string(feeding.price) + currencyWord(feeding.priceType));
}

} // namespace kordane
