#include "module/hero/views/lineup/ChooseEmbattleHeroPanel.h"

#include <utility>

#include "component/assets/SoundManager.h"
#include "component/list/ListToolbar.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"

namespace kordane {

ChooseEmbattleHeroPanel::ChooseEmbattleHeroPanel()
    : HeroChooserPanel({.caption = "选择一位忍者上阵", .order = SortOrder{}}) {}

void ChooseEmbattleHeroPanel::opened() {
    // The editor marks whom it has placed at once, while the model's lists wait for the save.
    RefList<UserHero> resting = GameModel::ins().getAllHeros();
    std::erase_if(resting, [](const Ref<UserHero>& hero) { return hero->isUsed != 0; });
    offer(std::move(resting));
}

void ChooseEmbattleHeroPanel::toggled(const Ref<UserHero>& hero) {
    hero->selected = false;
    _list->refresh();
    closeSelf();
    EventBus::ins().dispatch(GameEvent::EMBATTLE_HERO_SELECTED, hero);
    SoundManager::playSound("click");
}

} // namespace kordane
