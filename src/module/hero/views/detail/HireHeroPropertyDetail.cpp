/*
 * Sets the souls and gold that a hire costs beside what the player has, and colours each by
 * whether it suffices. `showInfo` also works out the answer that `getIsHireable` returns, so it
 * must run first; until then the answer is no.
 */
#include "module/hero/views/detail/HireHeroPropertyDetail.h"

#include <string>

#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/ItemLookup.h"

namespace kordane {

HireHeroPropertyDetail::HireHeroPropertyDetail() : _starItem(addStars()) {
    addInset(104, 112);
    addHeading(120, "招募需要忍者魂魄:");
    _soulsT = addLine(166);

    addInset(228, 112);
    addHeading(244, "招募费用:");
    _costT = addLine(290);
}

void HireHeroPropertyDetail::showInfo(const Hero& targetHero, int soulCount) {
    // Having exactly the needed number is enough: 30 souls pay for a hero that needs 30.
    const bool enoughSouls = soulCount >= targetHero.needSoulCount;
    const bool enoughGold = GameModel::ins().userBase()->goldMoney >= targetHero.needGoldMoney;
    _hireable = enoughSouls && enoughGold;

    _nameT->setText(itemName(targetHero.itemId));
    _starItem->setStar(targetHero.star);
    // Held souls come first, so 12 of 30 reads "12/30". The gold line gives only the price.
    _soulsT->setText(std::to_string(soulCount) + "/" + std::to_string(targetHero.needSoulCount));
    _soulsT->setColor(enoughSouls ? TEXT_ENOUGH : TEXT_LACKING);
    _costT->setText(std::to_string(targetHero.needGoldMoney) + GUtil::text("gdmoney"));
    _costT->setColor(enoughGold ? TEXT_ENOUGH : TEXT_LACKING);
}

} // namespace kordane
