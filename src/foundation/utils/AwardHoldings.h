#pragma once

#include "foundation/service/Resync.h"

namespace kordane {

/// All that an award may bring: crystals, gold, energy and experience go to the record, and heroes, souls, props and
/// equipment to their own holdings.
inline constexpr Holdings AWARD_HOLDINGS =
    Holding::RECORD | Holding::HEROES | Holding::SOULS | Holding::STORAGE | Holding::EQUIPMENT;

} // namespace kordane
