/*
 * Lets the player tick resting heroes to feed to a target, by hand or automatically, and passes
 * the choice to the upgrade popup. `_chosen` holds the choice, and each change to it ends in
 * `showChoice`, which brings the count, the button and the shared limit flag into line. Confirming
 * may first ask about precious cards, and then `goOn` closes this popup and opens the next.
 */
#include "module/hero/views/growth/ChooseHeroCardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/dialog/Dialog.h"
#include "component/dialog/DialogPanel.h"
#include "component/dialog/InfoTips.h"
#include "component/list/ListToolbar.h"
#include "component/list/TickableRow.h"
#include "foundation/consts/GameConst.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/ListHelper.h"
#include "foundation/utils/GUtil.h"
#include "module/hero/views/growth/HeroUpgradePanel.h"

namespace kordane {

namespace {

constexpr size_t MOST_MATERIALS = GameConst::UPDATE_HERO_MAX_CARD;

} // namespace

ChooseHeroCardPanel::ChooseHeroCardPanel(Ref<UserHero> targetHero)
    : HeroChooserPanel({.caption = GUtil::text("heroPDesc"), .order = SortOrder{true, true}}, 141, 762),
      _targetHero(std::move(targetHero)),
      _countT(addAt<TextField>({40, 789}, 194, 32, "", descStyle(25))),
      _chooseBtn(addAt<GreenButton>({240, 773}, GUtil::text("selected"))),
      _autoCheck(addAt<Check>({436, 779}, "自动选择", descStyle(25))) {
    _chooseBtn->setSize(169, 65);
    listen(*_chooseBtn, Button::TRIGGERED, [this] { confirm(); });
    listen(*_autoCheck, Button::CHANGE, [this] { autoSelect(); });
    // Automatic choice draws on the heroes shown, so it is offered only while there are some. A
    // change in what is shown leaves `_chosen` alone.
    listen(*_list, _list->SHOWN, [this] {
        _autoCheck->setEnabled(!_list->shown().empty());
        if (_list->shown().empty()) _autoCheck->showSelected(false);
    });
    // The flag is shared and outlives this popup; left set, it would tell later lists that the
    // limit is reached.
    listen(*this, REMOVED_FROM_STAGE, [] { ListHelper::ins().isHeroSelectedReachMax = false; });

    RefList<UserHero> candidates = GameModel::ins().getRestHeros();
    // The target may be resting too, and must not be fed to itself.
    std::erase(candidates, _targetHero);
    // One that the line-up editor has placed is no longer resting, even before the line-up is saved.
    std::erase_if(candidates, [](const Ref<UserHero>& hero) { return hero->isUsed != 0; });
    offer(std::move(candidates));
    showChoice();
}

void ChooseHeroCardPanel::toggled(const Ref<UserHero>& hero) {
    noteTick(_chosen, hero);
    showChoice();
    if (_chosen.size() >= MOST_MATERIALS) InfoTips::ins().showInfo("选择忍者达到上限");
    tellGuide(GuideLesson::Upgrade, GuideEvent::SELECT_METERIAL_HERO);
}

void ChooseHeroCardPanel::autoSelect() {
    // The old choice is emptied and its ticks cleared first, whether the box went on or off, so no
    // hero stays ticked without being chosen.
    clearTicks(std::exchange(_chosen, {}));
    if (_autoCheck->isSelected()) {
        _chosen = _list->shown();
        // Takes the first heroes in the order shown. The smaller of the two sizes matters, as
        // growing the list would add null heroes: with a limit of 5 and 3 shown, it stays at 3.
        _chosen.resize(std::min(_chosen.size(), MOST_MATERIALS));
        for (const auto& hero : _chosen) hero->selected = true;
        InfoTips::ins().showInfo("选择忍者:" + std::to_string(_chosen.size()));
    }
    showChoice();
}

void ChooseHeroCardPanel::showChoice() {
    _countT->setText(GUtil::text("choosenC") + std::to_string(_chosen.size()) + "/" + std::to_string(MOST_MATERIALS));
    _chooseBtn->setEnabled(!_chosen.empty());
    // Set before the refresh, so that the rows are redrawn with the new limit state.
    ListHelper::ins().isHeroSelectedReachMax = _chosen.size() >= MOST_MATERIALS;
    _list->refresh();
}

void ChooseHeroCardPanel::confirm() {
    SoundManager::playSound("click");
    if (!holdsPreciousCard(_chosen)) return goOn();
    Dialog::showDialog(DialogButtons::ConfirmAndCancel, "选择的卡牌中包含4星级及以上的忍者,确定继续么?",
                       {owned([this] { goOn(); })});
}

void ChooseHeroCardPanel::goOn() {
    closeSelf();
    make<HeroUpgradePanel>(_targetHero, _chosen)->show();
    // Told last, when the upgrade popup is already open for the guide's next step.
    tellGuide(GuideLesson::Upgrade, GuideEvent::M_HERO_SELECT_DONE);
}

} // namespace kordane
