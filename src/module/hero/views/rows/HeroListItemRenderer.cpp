/*
 * Fills a hero row with line-up marks and a single button whose label and visibility follow the
 * hero's next growth step. A press asks for that step and, during the matching guide lesson, may
 * move the guide on.
 */
#include "module/hero/views/rows/HeroListItemRenderer.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "foundation/consts/GameConst.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/controller/GrowthRequest.h"
#include "module/hero/model/Positions.h"
#include "platform/controls/Button.h"

namespace kordane {

HeroListItemRenderer::HeroListItemRenderer()
    : _fightImg(addAt<Image>({6, 6}, uiTexture("fightHeroIcon"))),
      _leadImg(addAt<Image>({6, 106}, uiTexture("fightLeadIcon"))),
      _operateBtn(addActionButton<GreenButton>()) {
    _fightImg->touchable = _leadImg->touchable = false;
    _maxImg->setPosition(467, 42);
    listen(*_operateBtn, Button::TRIGGERED, [this] {
        // The local reference keeps this hero for the whole handler, even if the row is given
        // another one meanwhile.
        const Ref<UserHero> hero = data();
        askForGrowth(hero);
        // A hero at its level cap cannot fulfil the upgrade lesson, so its press does not tell the
        // guide.
        if (!atLevelCap(*hero)) tellGuide(GuideLesson::Upgrade, GuideEvent::SHOW_CHOOSE_HERO_PANEL);
        SoundManager::playSound("click");
    });
}

void HeroListItemRenderer::commitData() {
    HeroRow::commitData();
    const UserHero& hero = *data();
    _maxImg->visible = atLevelCap(hero);
    // Marks are set both ways on each commit, since the row may have shown another hero before.
    _fightImg->visible = hero.isUsed != 0;
    _leadImg->visible = hero.position == GameConst::CAPTAIN_POSITION;
    _rightT->setText(hero.isUsed ? positionText(hero.position) : "");

    const GrowthStep step = nextGrowthStep(hero);
    _operateBtn->visible = step != GrowthStep::None;
    _operateBtn->setLabel(GUtil::text(step == GrowthStep::Reborn ? "reborn" : "upgrade"));
}

} // namespace kordane
