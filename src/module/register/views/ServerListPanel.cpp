/*
 * Builds two tiled lists of servers over one background and fills both from a single ServerList.
 * Both lists come from addList, so a change in either does the same: the panel closes first, then
 * the chosen server goes out on the event bus as ENTER_GAME.
 */
#include "module/register/views/ServerListPanel.h"

#include "component/assets/AssetUtil.h"
#include "foundation/event/EventBus.h"
#include "module/register/views/ServerTile.h"
#include "platform/controls/PopUpManager.h"

namespace kordane {

ServerListPanel::ServerListPanel() {
    add<Image>(guideTexture("serverPanelBg"));
    _recent = addList({34, 71, 528, 101});
    _all = addList({34, 228, 528, 273});
}

void ServerListPanel::showServers(const ServerList& servers) {
    _recent->setData(servers.lastServers);
    _all->setData(servers.allServers);
}

Ref<List<Ref<Server>>> ServerListPanel::addList(const Rect& area) {
    // A list clips what it holds, so it begins far enough to the left for the marks of its first column.
    constexpr double MARGIN = ServerTile::MARK_OVERHANG;
    auto list = addAt<List<Ref<Server>>>(
        {area.x - MARGIN, area.y}, Layout{.flow = Flow::Tiled, .gap = 25, .rowGap = 38, .padding = {.left = MARGIN}});
    list->setItemRenderer<ServerTile>();
    // The margin moves the list's edge but not its tiles: for the recent servers the list starts
    // at 34 - 15 = 19 and is 543 wide, and the left padding of 15 puts the first tile back at 34.
    list->setSize(area.width + MARGIN, area.height);
    listen(*list, ListView::CHANGE, [this, &chooser = *list] {
        const Ref<Server> server = chooser.selectedItem();
        if (!server) return;
        PopUpManager::removePopUp(*this);
        EventBus::ins().dispatch(GameEvent::ENTER_GAME, server);
    });
    return list;
}

} // namespace kordane
