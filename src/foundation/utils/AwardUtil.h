#pragma once

#include "foundation/vos/dic/AwardItem.h"

namespace kordane {

/// Grants what the server has awarded into the client state.
struct AwardUtil {
    /// Grants the items in order, up to the first missing one.
    static void getAwards(const RefList<AwardItem>& awards);
};

} // namespace kordane
