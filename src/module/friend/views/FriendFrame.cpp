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
        // The row goes at once; the friend leaves the list that the client holds when the server has answered, and a
        // refused deletion brings the row back.
        removeRow(player);
        showCount();
        send<DelFriendCmd>(player, owned([this] {
                               showPlayers(GameModel::ins().friendList());
                               showCount();
                           }));
    });
    // The cap may have risen with the player's level since the panel was last open.
    listen(*this, ADDED_TO_STAGE, [this] { showCount(); });

    if (const RefList<UserDTO>& friends = GameModel::ins().friendList(); !friends.empty()) showPlayers(friends);
    // The panel is kept, so a list that has not come is asked for again on its next showing.
    askWhenShownUntil(
        *this, [this] { return hasShownPlayers(); }, [] { send<GetFriendsCmd>(); });
}

void FriendFrame::showCount() {
    // Of the rows, which lose a friend under deletion before the list that the client holds does.
    const UserBase& user = *GameModel::ins().userBase();
    _countT->setText(fmt::format("{}:{}/{}", GUtil::text("frdCDesc"), _list->data().size(), user.maxFriendCount) +
                     " 您的ID是: " + numberText(user.userId));
}

} // namespace kordane
