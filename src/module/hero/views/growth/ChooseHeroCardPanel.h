#pragma once

#include "component/base/Buttons.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/rows/HeroChooserPanel.h"
#include "platform/controls/Button.h"
#include "platform/text/TextField.h"

namespace kordane {

/// Lets the player tick the resting heroes that are to be fed to one hero.
class ChooseHeroCardPanel : public HeroChooserPanel {
public:
    explicit ChooseHeroCardPanel(Ref<UserHero> targetHero);

private:
    void toggled(const Ref<UserHero>& hero) override;
    void autoSelect();
    void showChoice();
    void confirm();
    void goOn();

    Ref<UserHero> _targetHero;
    RefList<UserHero> _chosen;
    Ref<TextField> _countT;
    Ref<GreenButton> _chooseBtn;
    Ref<Check> _autoCheck;
};

} // namespace kordane
