#pragma once

#include "component/base/Buttons.h"
#include "component/list/ItemListItemRenderer.h"
#include "foundation/vos/model/UserSysAward.h"

namespace kordane {

/// One task: what it asks, what it gives, and the button that claims it once it is done.
class SysAwardsListItemRenderer : public ItemListItemRenderer<UserSysAward> {
public:
    SysAwardsListItemRenderer();

private:
    void commitData() override;

    Ref<TextField> _descT;
    Ref<Image> _finish;
    Ref<YellowButton> _claimBtn;
};

} // namespace kordane
