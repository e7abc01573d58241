#pragma once

#include "platform/core/Scope.h"

namespace kordane {

/// The guide's switch on the line-up slots.
struct EmbattleHelper {
    static EmbattleHelper& ins() { return Scope::get<EmbattleHelper>(); }

    bool noClick = false; ///< taps on a slot do nothing; drags still work
};

} // namespace kordane
