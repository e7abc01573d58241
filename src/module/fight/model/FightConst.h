#pragma once

#include <algorithm>
#include <array>

#include "platform/amf/Number.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The three gates whose fights stop to explain the line-up, and whether the fight under way is one of them.
struct FightConst {
    static constexpr Number GUIDE_PVE_ID1 = 10010003; ///< the front lanes
    static constexpr Number GUIDE_PVE_ID2 = 10010006; ///< the support slot
    static constexpr Number GUIDE_PVE_ID3 = 10010009; ///< the broken lane
    static constexpr std::array GUIDE_ARRAY{GUIDE_PVE_ID1, GUIDE_PVE_ID2, GUIDE_PVE_ID3};

    static FightConst& ins() { return Scope::get<FightConst>(); }

    /// Sets both flags; comes before every gate fight.
    void markGate(Number gateId) {
        isGuidePve = std::ranges::find(GUIDE_ARRAY, gateId) != GUIDE_ARRAY.end();
        currentGFightId = isGuidePve ? gateId : -1;
    }

    bool isGuidePve = false;
    Number currentGFightId = -1;
};

} // namespace kordane
