#pragma once

#include "module/friend/views/PlayerListFrame.h"

namespace kordane {

/// A tab that loads its players when it is first shown, on each showing until they have come, and again from its
/// refresh button.
class LoadedPlayerFrame : public PlayerListFrame {
protected:
    using Load = void (*)(Callback<RefList<UserDTO>>);

    LoadedPlayerFrame(std::string_view emptyKey, bool isRecommend, Load load);

    /// Loads the players anew, in place of the rows shown.
    void reload();

private:
    Load _load;
};

} // namespace kordane
