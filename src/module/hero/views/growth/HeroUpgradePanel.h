#pragma once

#include "component/badge/VipExpCriticalContainer.h"
#include "component/detail/CardPanel.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/growth/HeroUpgradePropertyDetails.h"

namespace kordane {

/// Previews one feeding and carries it out. Without materials, its button leads to the hero's next growth step.
class HeroUpgradePanel : public CardPanel {
public:
    explicit HeroUpgradePanel(Ref<UserHero> targetHero, RefList<UserHero> heros = {});

private:
    void operate() override;
    void showHero();

    Ref<UserHero> _targetHero;
    RefList<UserHero> _materials;
    Ref<HeroUpgradePropertyDetails> _details;
    Ref<VipExpCriticalContainer> _vipLine;
};

} // namespace kordane
