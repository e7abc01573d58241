#pragma once

#include <string_view>

#include "component/base/Buttons.h"
#include "component/list/ItemListItemRenderer.h"
#include "foundation/vos/bean/UserDTO.h"

namespace kordane {

/// What the rows of the friends panel share: another player's name, level, and captain with its stars.
class PlayerRow : public ItemListItemRenderer<UserDTO> {
protected:
    PlayerRow();

    /// A button that bubbles `event` with the row's player.
    template <class ButtonType>
    void addAction(double top, std::string_view labelKey, EventType<Ref<UserDTO>> event);

    void commitData() override;
};

/// A friend, who can be deleted.
class FriendListItemRenderer : public PlayerRow {
public:
    FriendListItemRenderer();
};

/// A player who asks to be a friend or, with `isRecommend`, one who could be asked.
class FriendRequestListItemRenderer : public PlayerRow {
public:
    explicit FriendRequestListItemRenderer(bool isRecommend);
};

/// The player that a search has found, hidden while there is none.
class SearchFriendItem : public PlayerRow {
public:
    SearchFriendItem();

    void showFriend(const Ref<UserDTO>& player);
};

} // namespace kordane
