#include "module/friend/views/PlayerListFrame.h"

#include <utility>

#include "foundation/event/GameEvent.h"
#include "foundation/utils/GUtil.h"
#include "module/friend/controller/FriendCmds.h"
#include "module/friend/controller/SendFriendRequestCmd.h"
#include "module/friend/views/PlayerRows.h"

namespace kordane {

PlayerListFrame::PlayerListFrame(const Rect& listArea, std::string_view emptyKey)
    : _list(addAt<List<Ref<UserDTO>>>({listArea.x, listArea.y}, Layout{.gap = 10})),
      _emptyT(addChild(TextfieldFactory::createDescT(GUtil::text(emptyKey), SIZE.width), {0, 320})) {
    _list->setSize(listArea.width, listArea.height);
    _emptyT->visible = false;
}

void PlayerListFrame::showPlayers(const RefList<UserDTO>& players) {
    _list->setData(players);
    _emptyT->visible = players.empty();
}

void PlayerListFrame::removeRow(const Ref<UserDTO>& player) {
    RefList<UserDTO> players = _list->data();
    std::erase(players, player);
    _list->updateData(std::move(players));
}

LoadedPlayerFrame::LoadedPlayerFrame(std::string_view emptyKey, bool isRecommend, Load load)
    : PlayerListFrame({0, 8, SIZE.width, 676}, emptyKey) {
    _list->setItemRenderer<FriendRequestListItemRenderer>(isRecommend);
    const Callback<RefList<UserDTO>> show = owned([this](const RefList<UserDTO>& players) { showPlayers(players); });
    listen(*addAt<BlueButton>({224, 696}, GUtil::text("refresh")), Button::TRIGGERED, [load, show] {
        load(show);
        SoundManager::playSound("click");
    });
    load(show);
}

FriendRequestFrame::FriendRequestFrame()
    : LoadedPlayerFrame("nfrqs", false, [](auto show) { send<GetFriendRequestsCmd>(show); }) {
    listen(*_list, GameEvent::CONFIRM_FRIEND_REQUEST, [this](const Ref<UserDTO>& player) {
        removeRow(player);
        send<ConfirmFriendRequestCmd>(player);
    });
    listen(*_list, GameEvent::DEL_FRIEND, [this](const Ref<UserDTO>& player) {
        removeRow(player);
        send<IgnoreRequestCmd>(player);
    });
}

FriendRecommendFrame::FriendRecommendFrame()
    : LoadedPlayerFrame("nfrrrs", true, [](auto show) { send<GetFriendRequestRecommendCmd>(show); }) {
    listen(*_list, GameEvent::SEND_FRIEND_REQUEST, [this](const Ref<UserDTO>& player) {
        removeRow(player);
        send<SendFriendRequestCmd>(player->userId);
    });
}

} // namespace kordane
