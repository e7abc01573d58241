/*
 * Asks for the best players and passes the events of the rows on to the server. A box event from
 * the EventBus becomes GetPvpBoxAwardCmd, and a tapped tile becomes a request for its owner's
 * line-up, shown in a panel of its own.
 */
#include "module/pvp/views/TopHeroListPanel.h"

#include "component/list/ItemList.h"
#include "module/hero/controller/HeroLoadCmds.h"
#include "module/pvp/controller/PvpCmds.h"
#include "module/pvp/views/TopHeroListItemRenderer.h"
#include "module/pvp/views/UserEmbattleInfoPanel.h"

namespace kordane {

TopHeroListPanel::TopHeroListPanel() {
    setTitle("thlist");
    auto& list = *addAt<ItemList<TopHeroListItemRenderer>>({26, 78}, 596, 776);
    send<GetTopHeroListCmd>(owned([&list](const RefList<PvpDTO>& best) { list.setData(best); }));

    // The list keeps its entries and is only drawn again, so the row shows what the command's
    // answer has changed in them.
    listen(EventBus::ins(), GameEvent::GET_RANK_BOX_AWARD,
           [this, &list](const Ref<PvpDTO>& row) { send<GetPvpBoxAwardCmd>(row, owned([&list] { list.refresh(); })); });
    listen(list, PvpHeroItem::TRIGGERED, [this](const Ref<PvpDTO>& entry) {
        send<ListUserHerosUsedCmd>(entry->userId, owned([](const RefList<UserHero>& lineUp) {
                                       const auto view = make<UserEmbattleInfoPanel>();
                                       view->showEmbattleInfo(lineUp);
                                       view->open(80);
                                   }));
    });
}

} // namespace kordane
