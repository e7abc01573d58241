#pragma once

#include <string_view>

#include "foundation/vos/bean/UserDTO.h"
#include "platform/controls/List.h"
#include "platform/text/TextField.h"

namespace kordane {

/// What the three tabs of the friends panel share: a list of players, and the text that stands for an empty one.
class PlayerListFrame : public Node {
public:
    static constexpr Size SIZE{592, 764};

protected:
    PlayerListFrame(const Rect& listArea, std::string_view emptyKey);

    void showPlayers(const RefList<UserDTO>& players);
    /// Whether a list of players has been shown, even an empty one.
    bool hasShownPlayers() const { return _hasShownPlayers; }
    /// At once, before the server has answered.
    void removeRow(const Ref<UserDTO>& player);

    Ref<List<Ref<UserDTO>>> _list;

private:
    Ref<TextField> _emptyT;
    bool _hasShownPlayers = false;
};

} // namespace kordane
