#pragma once

#include "component/base/Buttons.h"
#include "component/list/CardRow.h"
#include "foundation/vos/model/UserSoul.h"

namespace kordane {

/// A stack of souls, held against the number that hires their hero.
class SoulListItemRender : public CardRow<UserSoul> {
public:
    SoulListItemRender();

private:
    void commitData() override;

    Ref<GreenButton> _hireBtn;
};

} // namespace kordane
