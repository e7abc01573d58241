/*
 * Shows a list of players, or a text in its place when the list that arrives is empty.
 */
#include "module/friend/views/PlayerListFrame.h"

#include <utility>

#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/GUtil.h"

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
    // Set for an empty list too, so LoadedPlayerFrame takes it as an answer.
    _hasShownPlayers = true;
}

void PlayerListFrame::removeRow(const Ref<UserDTO>& player) {
    // Edits a copy and hands it back through updateData; a player not in it removes nothing.
    RefList<UserDTO> players = _list->data();
    std::erase(players, player);
    _list->updateData(std::move(players));
}

} // namespace kordane
