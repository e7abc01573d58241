#pragma once

#include "foundation/consts/LayoutConst.h"
#include "module/hero/views/HomeFightHeroContainer.h"

namespace kordane {

/// The hero module's share of the home.
struct InitHeroController {
    static void init(Node& home) { home.addAt<HomeFightHeroContainer>({0, LayoutConst::FIGHT_HEROS_POS}); }
};

} // namespace kordane
