/*
 * Builds a search by id and passes its result on to a friend request. The search button sends the
 * typed id, the found player is shown in the item, and that item's event sends the request.
 */
#include "module/friend/views/AddFriendPanel.h"

#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "module/friend/controller/FriendCmds.h"
#include "module/friend/controller/SendFriendRequestCmd.h"
#include "module/friend/views/SearchFriendItem.h"
#include "platform/controls/TextInput.h"

namespace kordane {

AddFriendPanel::AddFriendPanel() {
    setSize(624, 520);
    setTitle("addFrd");
    addChild(TextfieldFactory::createDescT("您的ID是: " + numberText(GameModel::ins().userBase()->userId), 624),
             {9, 84});
    // The input and the item are children of the panel, so the handlers can hold them by
    // reference.
    TextInput& id = *addAt<TextInput>({60, 145}, 360, 62, uiTexture("input-skin"), descStyle());
    id.setPrompt("输入对方的ID");
    SearchFriendItem& found = *addAt<SearchFriendItem>({28, 240});

    listen(*addAt<GreenButton>({440, 145}, GUtil::text("search")), Button::TRIGGERED, [this, &id, &found] {
        // An empty field is searched as id 0.
        const Number wanted = id.text().empty() ? 0 : amf::Value(id.text()).toNumber();
        send<SearchFriendCmd>(wanted, owned([&found](const Ref<UserDTO>& player) { found.showFriend(player); }));
    });
    listen(found, GameEvent::SEND_FRIEND_REQUEST, [&found](const Ref<UserDTO>& player) {
        found.showFriend(nullptr);
        send<SendFriendRequestCmd>(player->userId);
    });
    listen(*addAt<YellowButton>({252, 418}, GUtil::text("cancle")), Button::TRIGGERED, [this] { closeSelf(); });
}

} // namespace kordane
