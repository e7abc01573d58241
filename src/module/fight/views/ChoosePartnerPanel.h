#pragma once

#include "component/base/BasePanel.h"
#include "component/list/ItemList.h"
#include "module/fight/views/PartnerListItemRenderer.h"

namespace kordane {

/// Before a fight: the player picks whose captain comes along as vice-captain.
///
///     make<ChoosePartnerPanel>(owned([this](Ref<UserDTO> partner) { ... }))->open(40);
class ChoosePartnerPanel : public BasePanel {
public:
    /// Closing the panel without a choice calls nothing.
    explicit ChoosePartnerPanel(Callback<Ref<UserDTO>> callBack);

private:
    void setPartners(RefList<UserDTO> partners);
    void pick(const Ref<UserDTO>& partner);
    void choose();

    Callback<Ref<UserDTO>> _callBack;
    Ref<ItemList<PartnerListItemRenderer>> _list;
    Ref<GreenButton> _chooseBtn;
    Ref<UserDTO> _picked;
};

} // namespace kordane
