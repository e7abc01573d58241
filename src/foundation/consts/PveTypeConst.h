#pragma once

#include "platform/core/Scope.h"

namespace kordane {

/// The kinds of gate lists, and the player levels at which the trials open.
struct PveTypeConst {
    static constexpr int PVE_SHADOWROAD = 1; ///< a campaign chapter
    static constexpr int PVE_TYPE_ELITE = 2;
    static constexpr int PVE_TYPE_SIX = 3;    ///< the six paths
    static constexpr int PVE_TYPE_TIME = 4;   ///< limit battles
    static constexpr int PVE_TYPE_SECRET = 5; ///< the mist shop
    static constexpr int PVE_TYPE_COPY_HERO = 6;
    static constexpr int PVE_TYPE_COPY_CONTRACT = 7;

    static PveTypeConst& ins() { return Scope::get<PveTypeConst>(); }

    // 0 until the trials screen has listed its kinds.
    int sixOpenLevel = 0;
    int limitOpenLevel = 0;
    int heroCopyOpenLevel = 0;
    int contractOpenLevel = 0;
};

} // namespace kordane
