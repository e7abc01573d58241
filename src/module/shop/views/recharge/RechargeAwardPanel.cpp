/*
 * Presents the hero of one of two kinds of award, chosen by the flag given to the constructor.
 * showDetails() expects a different shape of data for each kind and keeps it, so that confirm()
 * can read the award's id from it. Confirming closes the panel in both cases, but only the rank
 * award sends a claim first.
 */
#include "module/shop/views/recharge/RechargeAwardPanel.h"

#include <numbers>
#include <string>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/ItemLookup.h"
#include "module/shop/controller/PayAwardCmds.h"
#include "platform/display/PictureLoader.h"
#include "platform/tween/Tween.h"

namespace kordane {

RechargeAwardPanel::RechargeAwardPanel(bool isRankPayAward) : _isRankPayAward(isRankPayAward) {
    setSize(624, 800);
    _closeBtn->visible = false;
    addAt<Scale9Image>({37, 92}, uiTexture("panelInsideBg"), 568, 596);

    // Added between the two panel pictures, so the rays turn above the background and beneath the
    // flowers.
    const auto rays = addAt<Image>({321, 350}, PictureLoader::ins().loadNow("assets/clips/rays.png"));
    rays->centrePivot();
    // A full turn at constant speed ends at the angle where it began, so the repeat shows no jump.
    tween(*rays, 24s).to(Prop::Rotation, 2 * std::numbers::pi).ease(Ease::Linear).repeat(FOREVER);

    addAt<Scale9Image>({37, 92}, uiTexture("panelMFlower"), 568, 596);
    addAt<Image>({111, -24}, uiTexture("rechargeAwT"));
    _card = addAt<DetailCard>({177, 180});
    _card->touchable = false;
    _descT = addChild(TextfieldFactory::createDescT("", 520, 90, 28, true), {61, 550});
    listen(*addAt<GreenButton>({252, 708}, GUtil::text("confirm")), Button::TRIGGERED, [this] { confirm(); });
}

void RechargeAwardPanel::showDetails(const amf::Value& data) {
    _data = data;
    if (!_isRankPayAward) {
        _card->showInfo(data["obj"]);
        if (const auto item = heroItem(data["obj"]["heroId"].toNumber()))
            _descT->setText("恭喜你首充获得" + std::to_string(item->star) + "星极品忍者" + item->name + "一张");
    } else if (const auto hero = DicManager::ins().getHero(data["awards"][size_t{0}]["itemId"].toNumber())) {
        // Only the first entry of the awards is shown. If its id is not in the dictionary, the
        // card and the text stay as they were.
        _card->showInfo(hero);
        _descT->setText(data["desc"].toText());
    }
}

void RechargeAwardPanel::confirm() {
    // The claim goes out without waiting for an answer, and the panel closes right away.
    if (_isRankPayAward) send<GetPayAwardCmd>(_data["userDepositAwardId"].toNumber());
    closeSelf();
}

} // namespace kordane
