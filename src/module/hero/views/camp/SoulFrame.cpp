/*
 * Lists the player's souls and opens the hire popup for a chosen stack. A change of souls brings a
 * new list with its event, while a new hero only redraws the rows, since the stacks they show are
 * the same objects.
 */
#include "module/hero/views/camp/SoulFrame.h"

#include "component/list/ListToolbar.h"
#include "component/list/SortFilterList.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/vos/model/UserSoul.h"
#include "module/hero/views/detail/HeroHirePanel.h"
#include "module/hero/views/rows/SoulListItemRender.h"

namespace kordane {

SoulFrame::SoulFrame() {
    auto& list = *addAt<SortFilterList<SoulListItemRender>>({28, 142}, 658,
                                                            ListTools{.caption = "集齐忍者魂魄可以招募对应的忍者"});
    list.setSource(GameModel::ins().souls());
    listen(EventBus::ins(), GameEvent::SOUL_CHANGED,
           [&list](const RefList<UserSoul>& souls) { list.setSource(souls); });
    // A hire shrinks a stack without announcing the souls.
    listen(EventBus::ins(), GameEvent::HAS_NEW_HERO, [&list] { list.refresh(); });

    listen(list, GameEvent::SHOW_HERO_HIRE_PANEL, [](const Ref<UserSoul>& soul) {
        // Filled before it is shown. With no kind given, `showDetails` takes the souls as the
        // player's own, so the popup's button hires.
        const auto panel = make<HeroHirePanel>();
        panel->showDetails(soul);
        panel->show();
    });
}

} // namespace kordane
