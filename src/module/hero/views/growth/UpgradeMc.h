#pragma once

#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/growth/GrowthClip.h"
#include "platform/core/Ref.h"

namespace kordane {

/// The level-up clip: the materials gather in a ring and dive into the hero's card, which bursts into light.
class UpgradeMc : public GrowthClip {
public:
    UpgradeMc(const Ref<UserHero>& hero, size_t materialCount);
};

} // namespace kordane
