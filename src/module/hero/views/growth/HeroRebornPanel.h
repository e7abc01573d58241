#pragma once

#include "component/detail/CardPanel.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/core/Ref.h"

namespace kordane {

/// Previews a hero's rebirth and carries it out. Whether the needs are met is for the server to say.
class HeroRebornPanel : public CardPanel {
public:
    explicit HeroRebornPanel(Ref<UserHero> targetHero);

private:
    void operate() override;

    Ref<UserHero> _targetHero;
};

} // namespace kordane
