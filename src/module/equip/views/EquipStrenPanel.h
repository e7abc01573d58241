#pragma once

#include "component/badge/VipExpCriticalContainer.h"
#include "component/detail/CardPanel.h"
#include "foundation/vos/model/UserEquip.h"
#include "module/equip/views/EquipStrenPropertyDetails.h"

namespace kordane {

/// Strengthens one piece, as often as the player likes.
class EquipStrenPanel : public CardPanel {
public:
    explicit EquipStrenPanel(Ref<UserEquip> equip);

private:
    void operate() override;
    void showEquip();

    Ref<UserEquip> _equip;
    Ref<EquipStrenPropertyDetails> _details;
    Ref<VipExpCriticalContainer> _vipLine;
};

} // namespace kordane
