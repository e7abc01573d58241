/*
 * Works in two modes, chosen by whether _materials is empty. With materials, the button sends the
 * upgrade command; without, it closes the panel and asks for the hero's next growth step. When the
 * command calls back, the materials are cleared and showHero() runs again, which turns the open
 * panel from the first mode to the second.
 */
#include "module/hero/views/growth/HeroUpgradePanel.h"

#include <utility>

#include "component/assets/SoundManager.h"
#include "foundation/consts/GameConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "module/hero/controller/GrowthCmds.h"
#include "module/hero/controller/GrowthRequest.h"

namespace kordane {

HeroUpgradePanel::HeroUpgradePanel(Ref<UserHero> targetHero, RefList<UserHero> heros)
    : CardPanel("upgrade", 796, Gold::Shown),
      _targetHero(std::move(targetHero)),
      _materials(std::move(heros)),
      _details(addBlock<HeroUpgradePropertyDetails>()),
      _vipLine(addAt<VipExpCriticalContainer>({28, 638})) {
    _detailCard->showInfo(_targetHero);
    showHero();
    if (inLesson(GuideLesson::Upgrade)) listen(EventBus::ins(), GuideEvent::CLOSE_SELF, [this] { closeSelf(); });
}

void HeroUpgradePanel::showHero() {
    _details->showInfo(_targetHero, _materials);
    // This early return leaves the button's enabled and visible states as they are. They are set
    // only once there are no materials.
    if (!_materials.empty()) return _operateBtn->setLabel(GUtil::text("upgrade"));

    const GrowthStep step = nextGrowthStep(*_targetHero);
    _operateBtn->setLabel(GUtil::text(step == GrowthStep::Reborn ? "reborn" : "selectCard"));
    _operateBtn->setEnabled(step != GrowthStep::None);
    // With no step left the button is disabled, and it is also hidden unless the hero has reached
    // MAX_HERO_STAGE.
    _operateBtn->visible = step != GrowthStep::None || _targetHero->stage >= GameConst::MAX_HERO_STAGE;
}

void HeroUpgradePanel::operate() {
    SoundManager::playSound("click");
    if (_materials.empty()) {
        closeSelf();
        return askForGrowth(_targetHero);
    }
    send<UpgradeHeroCmd>(_targetHero, _materials, owned([this] {
                             // The list is emptied before showHero(), which reads it to choose the
                             // mode. Otherwise the button would offer to feed the same heroes
                             // again.
                             _materials.clear();
                             showHero();
                             _vipLine->showInfo(_targetHero->levelUpRate, _targetHero->levelUpExp);
                         }));
}

} // namespace kordane
