/*
 * Shows a hero's card beside the preview of its rebirth and sends the rebirth command when the
 * button is pressed. Once the command calls back, this panel closes and an upgrade panel opens for
 * the same hero.
 */
#include "module/hero/views/growth/HeroRebornPanel.h"

#include <utility>

#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "module/hero/controller/GrowthCmds.h"
#include "module/hero/views/growth/HeroRebornPropertyDetails.h"
#include "module/hero/views/growth/HeroUpgradePanel.h"

namespace kordane {

HeroRebornPanel::HeroRebornPanel(Ref<UserHero> targetHero)
    : CardPanel("herorb", 950, Gold::Shown), _targetHero(std::move(targetHero)) {
    _detailCard->showInfo(_targetHero);
    addBlock<HeroRebornPropertyDetails>()->showInfo(*_targetHero);
    _operateBtn->setLabel(GUtil::text("reborn"));
}

void HeroRebornPanel::operate() {
    send<RebornHeroCmd>(_targetHero, owned([this] {
                            closeSelf();
                            // No materials are passed, so the new panel opens with its button
                            // leading to the hero's next growth step.
                            make<HeroUpgradePanel>(_targetHero)->show();
                        }));
}

} // namespace kordane
