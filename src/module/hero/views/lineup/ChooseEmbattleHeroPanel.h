#pragma once

#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/rows/HeroChooserPanel.h"

namespace kordane {

/// Lets the player pick a resting hero for a slot. While the line-up has unsaved changes, its offer follows them.
class ChooseEmbattleHeroPanel : public HeroChooserPanel {
public:
    ChooseEmbattleHeroPanel();

private:
    void opened() override;
    void toggled(const Ref<UserHero>& hero) override;
};

} // namespace kordane
