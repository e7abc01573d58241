#pragma once

#include "module/pvp/views/PvpHeroItem.h"

namespace kordane {

/// After a win against a better rank: the player's tile rises into the opponent's place. A touch then ends it.
class RankUpMask : public Node {
public:
    /// Both entries already carry their new ranks.
    RankUpMask(Ref<PvpDTO> self, Ref<PvpDTO> opponent);

    void showReplace();

private:
    void leave();

    Ref<PvpHeroItem> _opponentTile;
    Ref<PvpHeroItem> _ownTile;
};

} // namespace kordane
