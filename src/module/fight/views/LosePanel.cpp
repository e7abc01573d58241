/*
 * Lays out the panel of a lost fight once and fills it anew for each result, partly from the gains
 * and partly from the fight model. The confirm button and the routes close it through the base's
 * `leave`; the routes also name the screen to go to.
 */
#include "module/fight/views/LosePanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/model/FightDataCenter.h"

namespace kordane {

LosePanel::LosePanel()
    : ResultPanel(40, 1.4),
      _roundLimitT(addAt<TextField>({MIDDLE - 200, 104}, 400, 46, "20回合到,败！",
                                    TextStyle{.size = 30, .color = 0xC8372D, .bold = true})),
      _refundT(addAt<Label>({208, 296}, "", descStyle())),
      _energyIcon(addAt<Image>({342, 294}, uiTexture("energyIcon"))) {
    addAt<Scale9Image>({78, 400}, uiTexture("panelInsideBg"), 485, 260);
    const auto shopBtn = addAt<TextureBtn>({136, 440}, "shopBtn");
    shopBtn->setScale(1.3);
    addRoute(shopBtn, ScreenConst::SCREEN_SHOP);
    addChild(TextfieldFactory::createDescT("选拔忍者", 160), {115, 578});
    for (const auto& [top, label, screenId] :
         {std::tuple{452.0, std::string("升级忍者"), ScreenConst::SCREEN_HERO_TEAM},
          std::tuple{546.0, GUtil::text("strenEquip"), ScreenConst::SCREEN_EQUIP}}) {
        const auto button = addAt<BlueButton>({320, top}, label);
        button->setWidth(190);
        addRoute(button, screenId);
    }
    listen(*addAt<GreenButton>(CONFIRM_PLACE, GUtil::text("confirm")), Button::TRIGGERED, [this] { leave(); });
}

void LosePanel::showResult(const FightGains& gains) {
    const FightDataCenter& fight = FightDataCenter::ins();
    const int backEnergy = gains.backEnergy;

    // The sign of the star value is dropped, so -2 and 2 both give grade 2; a 0 is raised to 1 by
    // `showVerdict`.
    showVerdict("lose", std::fabs(fight.fightData["star"].toInt()));
    // A fight lost while the player's own lead still stands was ended by the round limit, which
    // this line explains.
    _roundLimitT->visible = fight.isSelfLeadAlive;
    _earnings->show(gains.money, gains.exp, gains.repute);
    // The blanks make room for the icon.
    _refundT->setText(fmt::format("精力返还:{:11}{}", "", backEnergy));
    // Text and icon form one line, so they vanish together when no energy comes back.
    _refundT->visible = _energyIcon->visible = backEnergy > 0;
}

void LosePanel::addRoute(const Ref<Button>& button, std::string_view screenId) {
    // The listener keeps a view of the id, not a copy, so the characters must outlive the button.
    listen(*button, Button::TRIGGERED, [this, screenId] { leave(screenId); });
}

} // namespace kordane
