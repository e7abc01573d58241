#pragma once

#include "component/base/GameScreen.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/team/HeroTeamSheet.h"
#include "platform/controls/List.h"

namespace kordane {

/// The heroes of the line-up as a strip, and the selected one in full. Equipment is put on here.
class HeroTeamDetailScreen : public GameScreen {
public:
    HeroTeamDetailScreen();

private:
    void transitionCompleteHandler() override;
    void selectHandedOverHero();
    void refill();
    void showSelectedHero();

    Ref<List<Ref<UserHero>>> _strip;
    Ref<HeroTeamSheet> _sheet;
};

} // namespace kordane
