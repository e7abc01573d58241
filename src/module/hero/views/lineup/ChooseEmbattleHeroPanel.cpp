/*
 * Offers the resting heroes when opened and takes the first one toggled as the answer. The choice
 * travels over the event bus as EMBATTLE_HERO_SELECTED.
 */
#include "module/hero/views/lineup/ChooseEmbattleHeroPanel.h"

#include "component/assets/SoundManager.h"
#include "component/list/ListToolbar.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "module/hero/model/Placement.h"

namespace kordane {

ChooseEmbattleHeroPanel::ChooseEmbattleHeroPanel()
    : HeroChooserPanel({.caption = "选择一位忍者上阵", .order = SortOrder{}}) {}

void ChooseEmbattleHeroPanel::opened() {
    offer(restingHeros());
}

void ChooseEmbattleHeroPanel::toggled(const Ref<UserHero>& hero) {
    // The mark sits on the hero object, not on the row, so it would outlast this panel if it were
    // not cleared. closeSelf() comes before the dispatch, so listeners run after the panel was
    // told to close.
    hero->selected = false;
    _list->refresh();
    closeSelf();
    EventBus::ins().dispatch(GameEvent::EMBATTLE_HERO_SELECTED, hero);
    SoundManager::playSound("click");
}

} // namespace kordane
