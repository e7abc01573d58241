#pragma once

#include <utility>

#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/model/Placement.h"
#include "module/hero/views/lineup/EmbattleSlots.h"

namespace kordane {

/// The player's own line-up, to be rearranged. It starts from the line-up last sent to the server, saved or not, and
/// returns to it whenever the line-up is announced.
class EmbattleFrame : public EmbattleSlots {
public:
    /// True for the editor; false before a fight, when the partner's place is open.
    explicit EmbattleFrame(bool isEmbattle = true) : EmbattleSlots(isEmbattle, true) {
        showHeros(placedHeros());
        // The partner is no hero of the player's, so the line-up announced does not hold it: it keeps its place.
        listen(EventBus::ins(), GameEvent::FIGHT_HEROS_CHANGED, [this] {
            showHeros(placedHeros());
            if (_partner) getPartnerPosItem().setTargetHero(_partner);
        });
    }

    void setPartner(Ref<UserHero> partner) {
        _partner = std::move(partner);
        getPartnerPosItem().setTargetHero(_partner);
    }

private:
    Ref<UserHero> _partner;
};

} // namespace kordane
