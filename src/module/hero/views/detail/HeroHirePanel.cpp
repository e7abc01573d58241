/*
 * Shows a stack of souls against the price of its hero and, for the player's own stack, sends the
 * hire. After a hire the callback runs `showDetails` again on the same stack, which works out anew
 * whether another is possible.
 */
#include "module/hero/views/detail/HeroHirePanel.h"

#include <utility>

#include "foundation/manager/DicManager.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/Hero.h"
#include "module/hero/controller/GrowthCmds.h"

namespace kordane {

HeroHirePanel::HeroHirePanel()
    : CardPanel("heroSoulsFrame", 578, Gold::Shown), _details(addBlock<HireHeroPropertyDetail>()) {}

void HeroHirePanel::showDetails(Ref<UserSoul> soul, DetailKind kind) {
    _soul = std::move(soul);
    _own = kind == DetailKind::Own;

    const auto row = DicManager::ins().getHero(_soul->heroId);
    _detailCard->showInfo(_soul);
    // A hero without a row is shown with blank values. The button tests the row as well, since
    // blank costs could pass for ones the player can pay.
    _details->showInfo(row ? *row : Hero{}, _soul->number);
    _operateBtn->setLabel(GUtil::text(_own ? "hire" : "confirm"));
    _operateBtn->setEnabled(!_own || (row && _details->getIsHireable()));
}

void HeroHirePanel::operate() {
    if (!_own) return closeSelf();
    // Keeps a second tap from sending another hire while the first is under way.
    _operateBtn->setEnabled(false);
    send<HireHeroCmd>(_soul, owned([this] { showDetails(_soul); }));
}

} // namespace kordane
