#include "module/friend/views/LoadedPlayerFrame.h"

#include "component/base/AskWhenShown.h"
#include "module/friend/views/FriendRequestListItemRenderer.h"

namespace kordane {

LoadedPlayerFrame::LoadedPlayerFrame(std::string_view emptyKey, bool isRecommend, Load load)
    : PlayerListFrame({0, 8, SIZE.width, 676}, emptyKey), _load(load) {
    _list->setItemRenderer<FriendRequestListItemRenderer>(isRecommend);
    listen(*addAt<BlueButton>({224, 696}, GUtil::text("refresh")), Button::TRIGGERED, [this] {
        reload();
        SoundManager::playSound("click");
    });
    // The panel is kept, so players that have not come are asked for again when the tab is next shown.
    askWhenShownUntil(
        *this, [this] { return hasShownPlayers(); }, [this] { reload(); });
}

void LoadedPlayerFrame::reload() {
    _load(owned([this](const RefList<UserDTO>& players) { showPlayers(players); }));
}

} // namespace kordane
