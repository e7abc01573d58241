#include "module/friend/views/LoadedPlayerFrame.h"

#include "component/base/AskWhenShown.h"
#include "module/friend/views/FriendRequestListItemRenderer.h"

namespace kordane {

LoadedPlayerFrame::LoadedPlayerFrame(std::string_view emptyKey, bool isRecommend, Load load)
    : PlayerListFrame({0, 8, SIZE.width, 676}, emptyKey) {
    _list->setItemRenderer<FriendRequestListItemRenderer>(isRecommend);
    const Callback<RefList<UserDTO>> show = owned([this](const RefList<UserDTO>& players) { showPlayers(players); });
    listen(*addAt<BlueButton>({224, 696}, GUtil::text("refresh")), Button::TRIGGERED, [load, show] {
        load(show);
        SoundManager::playSound("click");
    });
    // The panel is kept, so players that have not come are asked for again when the tab is next shown.
    askWhenShownUntil(
        *this, [this] { return hasShownPlayers(); }, [load, show] { load(show); });
}

} // namespace kordane
