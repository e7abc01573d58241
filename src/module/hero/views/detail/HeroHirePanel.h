#pragma once

#include "component/detail/CardPanel.h"
#include "component/dialog/DetailCardOpener.h"
#include "foundation/vos/model/UserSoul.h"
#include "module/hero/views/detail/HireHeroPropertyDetail.h"

namespace kordane {

/// The detail popup of a stack of souls. The player's own can be turned into their hero from here.
class HeroHirePanel : public CardPanel {
public:
    HeroHirePanel();

    void showDetails(Ref<UserSoul> soul, DetailKind kind = DetailKind::Own);

private:
    void operate() override;

    Ref<HireHeroPropertyDetail> _details;
    Ref<UserSoul> _soul;
    bool _own = false;
};

} // namespace kordane
