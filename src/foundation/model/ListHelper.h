#pragma once

#include "platform/core/Scope.h"

namespace kordane {

/// Flags that the hero choosers share with their rows.
struct ListHelper {
    static ListHelper& ins() { return Scope::get<ListHelper>(); }

    bool isHeroSelectedReachMax = false; ///< no further material may be ticked
};

} // namespace kordane
