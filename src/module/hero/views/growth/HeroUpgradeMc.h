#pragma once

#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/growth/GrowthClip.h"
#include "platform/core/Ref.h"

namespace kordane {

/// The rebirth clip: a seal closes on the hero's card, which spins away in smoke and returns among petals.
class HeroUpgradeMc : public GrowthClip {
public:
    explicit HeroUpgradeMc(const Ref<UserHero>& hero);
};

} // namespace kordane
