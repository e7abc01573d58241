/*
 * Connects the strip of line-up heroes to the sheet below it. Selection is the one path to the
 * sheet: a tap, a refill or a hero handed over through ScreenDataHolder changes the strip, whose
 * CHANGE event leads to showSelectedHero. That method writes the hero back to the holder, so the
 * choice is also known to other screens.
 */
#include "module/hero/views/team/HeroTeamDetailScreen.h"

#include <algorithm>
#include <vector>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/base/Buttons.h"
#include "component/base/Navigation.h"
#include "component/base/VContainer.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/ScreenDataHolder.h"
#include "foundation/utils/GUtil.h"
#include "module/hero/views/team/FightHeroListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Layout.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/tween/Tween.h"

namespace kordane {

HeroTeamDetailScreen::HeroTeamDetailScreen() {
    addAt<TabBar>({20, 8}, std::vector{GUtil::text("fightHeros")});
    const auto lineUp = addAt<YellowButton>({436, 6}, GUtil::text("embattle"));
    lineUp->setSize(124, 52);
    listen(*lineUp, Button::TRIGGERED, [] {
        openLineUpEditor();
        SoundManager::playSound("click");
    });
}

// The strip and the sheet do not exist before this runs, so the listeners that use them are
// registered here and not in the constructor.
void HeroTeamDetailScreen::transitionCompleteHandler() {
    addAt<Scale9Image>({16, 70}, uiTexture("herohlistBg"));
    _strip = addAt<List<Ref<UserHero>>>({24, 75}, Layout{.flow = Flow::Horizontal, .gap = 12, .padding = {5, 5, 5, 5}});
    _strip->setItemRenderer<FightHeroListItemRenderer>();
    _strip->setSize(592, 127);
    _sheet = addAt<VContainer>({28, 212}, 592, 588)->content().add<HeroTeamSheet>();

    listen(*_strip, ListView::CHANGE, [this] { showSelectedHero(); });
    listen(EventBus::ins(), GameEvent::ALL_HEROS_CHANGED, [this] { refill(); });
    // This serves later returns to the stage; the first selection is made directly at the end of
    // this method.
    listen(*this, ADDED_TO_STAGE, [this] { delayCall(*this, 0.5s, [this] { selectHandedOverHero(); }); });

    refill();
    selectHandedOverHero();
}

void HeroTeamDetailScreen::selectHandedOverHero() {
    const Ref<UserHero> hero = ScreenDataHolder::ins().selectedUserHero;
    const RefList<UserHero>& heros = _strip->data();
    // No hero handed over means the first tile. One that is not in the strip gives the index past
    // the end, 5 for five heroes, so the check below asks the strip what it really selected.
    const auto index = static_cast<int>(hero ? std::ranges::find(heros, hero) - heros.begin() : 0);
    _strip->setSelectedIndex(index);
    if (_strip->selectedIndex() < 0) return;

    const double from = _strip->scrollPosition();
    _strip->scrollToIndex(index);
    const double to = _strip->scrollPosition();
    // The jump to the tile was made just to learn its scroll position. Going back lets the tween
    // cover the way: from 0 to 240, half the progress stands at 120.
    _strip->scrollTo(from);
    tween(*_strip, 0.4s).onUpdate([this, from, to](double progress) {
        _strip->scrollTo(from + (to - from) * progress);
    });
}

void HeroTeamDetailScreen::refill() {
    const int index = _strip->selectedIndex();
    _strip->updateData(GameModel::ins().getFightHeros());
    // The selection is restored by index, not by hero, so after a change of the line-up the same
    // place may show someone else.
    _strip->setSelectedIndex(index);
}

void HeroTeamDetailScreen::showSelectedHero() {
    const Ref<UserHero> hero = _strip->selectedItem();
    if (!hero) return;
    ScreenDataHolder::ins().selectedUserHero = hero;
    _sheet->showHero(hero);
    // A change that arrives while the screen is off the stage makes no sound.
    if (stage()) SoundManager::playSound("click");
}

} // namespace kordane
