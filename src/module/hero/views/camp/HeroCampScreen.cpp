/*
 * Ties the camp's three tabs to their pages and answers game-wide requests for the growth popups.
 * The listeners are set up in the constructor, so they work before the player has ever opened the
 * screen, whereas the tab pages wait for the screen's transition to finish. `_tabs` links the two
 * halves: it exists from the start, and the navigator is later attached to it.
 */
#include "module/hero/views/camp/HeroCampScreen.h"

#include <vector>

#include "component/assets/SoundManager.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/camp/HeroFrame.h"
#include "module/hero/views/camp/SoulFrame.h"
#include "module/hero/views/growth/ChooseHeroCardPanel.h"
#include "module/hero/views/growth/HeroRebornPanel.h"
#include "module/hero/views/lineup/FightHeroEmbattleFrame.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TabNavigator.h"

namespace kordane {

namespace {

// These indices follow the order of the tab labels, so moving a tab means changing them too.
constexpr int LINE_UP_TAB = 0;
constexpr int HEROES_TAB = 1;

} // namespace

HeroCampScreen::HeroCampScreen()
    : _tabs(addAt<TabBar>({4, 8}, std::vector{GUtil::text("fightTeam"), GUtil::text("hero"), GUtil::text("heroSoul")},
                          171)) {
    listen(*_tabs, TabBar::CHANGE, [this] {
        SoundManager::playSound("click");
        if (_tabs->selectedIndex() == HEROES_TAB) tellGuide(GuideLesson::Upgrade, GuideEvent::SHOW_HEROS);
    });

    EventBus& bus = EventBus::ins();
    listen(bus, GameEvent::SHOW_EMBATTLE_TAB, [this] { _tabs->setSelectedIndex(LINE_UP_TAB); });
    // Each request makes a new popup for the hero it carries, so no choice is left over from an
    // earlier one.
    listen(bus, GameEvent::SHOW_CHOOSE_HERO_TO_UPGRADE_PANEL,
           [](const Ref<UserHero>& hero) { make<ChooseHeroCardPanel>(hero)->show(); });
    listen(bus, GameEvent::SHOW_HERO_REBORN_PANEL,
           [](const Ref<UserHero>& hero) { make<HeroRebornPanel>(hero)->show(); });
}

void HeroCampScreen::transitionCompleteHandler() {
    // The factories stand in the order of the labels: line-up, heroes, souls.
    add<TabNavigator>(_tabs, std::vector<ScreenNavigator::Factory>{[] { return make<FightHeroEmbattleFrame>(); },
                                                                   [] { return make<HeroFrame>(); },
                                                                   [] { return make<SoulFrame>(); }});
}

} // namespace kordane
