/*
 * Builds the rows of the friends panel on one base, which fills in the player and adds the
 * buttons. A button does not act on the player itself but bubbles an event carrying them, and
 * whoever listens further up sends the command.
 */
#include "module/friend/views/PlayerRows.h"

#include "foundation/event/GameEvent.h"
#include "foundation/utils/GUtil.h"

namespace kordane {
namespace {

// Centres a lone button where a pair would be centred: 42 + 58 / 2 = 71, and the pair spans 11 to
// 73 + 58 = 131, whose middle is also 71.
constexpr double ONLY_BUTTON_TOP = 42;

} // namespace

PlayerRow::PlayerRow() {
    _itemFrame->touchable = false;
    _starT->setText(GUtil::text("star") + ":");
}

template <class ButtonType>
void PlayerRow::addAction(double top, std::string_view labelKey, EventType<Ref<UserDTO>> event) {
    const auto button = addAt<ButtonType>({440, top}, GUtil::text(labelKey));
    button->setSize(128, 58);
    listen(*button, Button::TRIGGERED, [this, event] {
        // Reads the player at the tap, so a row given new data sends the one it now holds.
        bubble(event, data());
        SoundManager::playSound("click");
    });
}

void PlayerRow::commitData() {
    const int star = toInt(data()->star);
    _nameLabel->setText(data()->name);
    _levelT->setText(GUtil::text("level") + ": Lv" + std::to_string(data()->level));
    _itemFrame->showHero(data()->heroId, star);
    setStar(star);
}

FriendListItemRenderer::FriendListItemRenderer() {
    addAction<YellowButton>(ONLY_BUTTON_TOP, "delF", GameEvent::DEL_FRIEND);
}

FriendRequestListItemRenderer::FriendRequestListItemRenderer(bool isRecommend) {
    if (isRecommend) {
        addAction<GreenButton>(ONLY_BUTTON_TOP, "add", GameEvent::SEND_FRIEND_REQUEST);
        return;
    }
    addAction<GreenButton>(11, "confirm", GameEvent::CONFIRM_FRIEND_REQUEST);
    addAction<YellowButton>(73, "delF", GameEvent::DEL_FRIEND);
    _starItem->visible = _starT->visible = false;
    _nameLabel->y = 26;
    _levelT->y = 76;
}

SearchFriendItem::SearchFriendItem() {
    visible = false;
    addAction<GreenButton>(ONLY_BUTTON_TOP, "add", GameEvent::SEND_FRIEND_REQUEST);
}

void SearchFriendItem::showFriend(const Ref<UserDTO>& player) {
    visible = player != nullptr;
    // Without a player the row is only hidden and keeps its earlier data.
    if (!player) return;
    setData(player);
    _itemFrame->setIsHero(false);
}

} // namespace kordane
