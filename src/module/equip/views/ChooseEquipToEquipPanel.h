#pragma once

#include "component/base/BasePanel.h"
#include "component/base/Buttons.h"
#include "component/list/SortFilterList.h"
#include "foundation/vos/model/UserEquip.h"
#include "module/equip/views/EquipSelectListItemRenderer.h"

namespace kordane {

/// Lets the player pick one piece of a type, worn or not, for the hero of the team screen.
class ChooseEquipToEquipPanel : public BasePanel {
public:
    explicit ChooseEquipToEquipPanel(int type);

    /// Opens it where the guide expects its controls.
    void show() { open(16); }

private:
    void opened() override;
    void showEquips();
    void choose(const Ref<UserEquip>& equip);

    int _type;
    Ref<SortFilterList<EquipSelectListItemRenderer>> _list;
    Ref<GreenButton> _equipBtn;
    Ref<UserEquip> _chosen;
};

} // namespace kordane
