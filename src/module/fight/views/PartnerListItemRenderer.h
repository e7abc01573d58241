#pragma once

#include "component/base/Buttons.h"
#include "component/frame/JutsuIcons.h"
#include "component/list/ItemListItemRenderer.h"
#include "foundation/vos/bean/UserDTO.h"

namespace kordane {

/// One player on offer as a partner, with the captain that would come along. A tap ticks or unticks it.
class PartnerListItemRenderer : public ItemListItemRenderer<UserDTO> {
public:
    /// Bubbles when the row is ticked.
    static constexpr EventType<Ref<UserDTO>> CHANGE{"change"};

    PartnerListItemRenderer();

private:
    void commitData() override;
    void showItemDetail() override {}
    void toggle();

    Ref<TextField> _playerT;
    Ref<TextField> _userLevelT;
    Ref<TextField> _relationT;
    Ref<JutsuIcons> _jutsuIcons;
    Ref<ItemCheck> _check;
};

} // namespace kordane
