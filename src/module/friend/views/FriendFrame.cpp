#include "module/friend/views/FriendFrame.h"

#include <fmt/core.h>

#include "component/badge/VipBonus.h"
#include "component/base/AskWhenShown.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "module/friend/controller/FriendCmds.h"
#include "module/friend/controller/FriendLoadCmds.h"
#include "module/friend/views/AddFriendPanel.h"
#include "module/friend/views/FriendListItemRenderer.h"

namespace kordane {

FriendFrame::FriendFrame()
    : PlayerListFrame({0, 108, SIZE.width, 652}, "nfrds"),
      _countT(addAt<TextField>({8, 10}, 570, 36, "", descStyle(26))) {
    _list->setItemRenderer<FriendListItemRenderer>();
    addAt<VipBonus>({8, 52}, &Vip::friendCount);
    const auto addFriend = addAt<GreenButton>({412, 46}, GUtil::text("addFrd"));
    addFriend->setSize(170, 56);
    listen(*addFriend, Button::TRIGGERED, [] {
        make<AddFriendPanel>()->open(400);
        SoundManager::playSound("click");
    });

    listen(EventBus::ins(), GameEvent::FRIEND_CHANGE, [this](const RefList<UserDTO>& friends) {
        showPlayers(friends);
        showCount();
    });
    listen(*_list, GameEvent::DEL_FRIEND, [this](const Ref<UserDTO>& player) {
        removeRow(player);
        GameModel::ins().deleteFriend(player, false);
        showCount();
        send<DelFriendCmd>(player);
    });
    // The cap may have risen with the player's level since the panel was last open.
    listen(*this, ADDED_TO_STAGE, [this] { showCount(); });

    if (const RefList<UserDTO>& friends = GameModel::ins().friendList(); !friends.empty()) showPlayers(friends);
    // The panel is kept, so a list that has not come is asked for again on its next showing.
    askWhenShownUntil(
        *this, [this] { return hasShownPlayers(); }, [] { send<GetFriendsCmd>(); });
}

void FriendFrame::showCount() {
    const GameModel& model = GameModel::ins();
    _countT->setText(
        fmt::format("{}:{}/{}", GUtil::text("frdCDesc"), model.friendList().size(), model.userBase()->maxFriendCount) +
        " 您的ID是: " + numberText(model.userBase()->userId));
}

} // namespace kordane
