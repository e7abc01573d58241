#pragma once

#include "module/hero/views/lineup/EmbattleSlots.h"

namespace kordane {

/// Another player's line-up: nothing can be dragged, and a tap on a slot bubbles `SHOW_FRIEND_HERO_DETAIL`.
class EmbattleOverViewFrame : public EmbattleSlots {
public:
    EmbattleOverViewFrame() : EmbattleSlots(false, false) {}
};

} // namespace kordane
