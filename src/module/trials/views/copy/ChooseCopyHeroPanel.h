/*
 * Offers the heroes with enough stars in a chooser where a single tap decides. Opening hands the
 * filtered list to the base panel; a toggle passes the hero to the callback and closes the panel.
 */
#pragma once

#include "component/assets/SoundManager.h"
#include "component/list/SortFilterList.h"
#include "component/list/TickableRow.h"
#include "foundation/model/GameModel.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/rows/HeroChooserPanel.h"
#include "platform/core/Callback.h"

namespace kordane {

/// Lets the player pick a hero of three stars or more to be copied, the best first.
class ChooseCopyHeroPanel : public HeroChooserPanel {
public:
    explicit ChooseCopyHeroPanel(Callback<Ref<UserHero>> chooseCallBack)
        : HeroChooserPanel(
              {.caption = "选择一位被拷贝的忍者", .order = SortOrder{}, .toggles = false, .filter = false}),
          _chooseCallBack(std::move(chooseCallBack)) {}

private:
    void opened() override {
        constexpr int FEWEST_STARS = 3;
        RefList<UserHero> heros = GameModel::ins().getAllHeros();
        // Ticks are cleared before the filter, so heroes about to be dropped lose theirs too.
        clearTicks(heros);
        std::erase_if(heros, [](const Ref<UserHero>& hero) { return hero->star < FEWEST_STARS; });
        offer(std::move(heros));
    }

    void toggled(const Ref<UserHero>& hero) override {
        // The tick is stored on the hero itself, so it is taken off before the callback receives
        // that hero.
        hero->selected = false;
        _list->refresh();
        _chooseCallBack(hero);
        closeSelf();
        SoundManager::playSound("click");
    }

    Callback<Ref<UserHero>> _chooseCallBack;
};

} // namespace kordane
