#pragma once

#include "component/base/Buttons.h"
#include "component/detail/CardPanel.h"
#include "component/dialog/DetailCardOpener.h"
#include "foundation/vos/model/UserEquip.h"
#include "module/equip/views/EquipPropertyDetails.h"
#include "platform/amf/Value.h"

namespace kordane {

/// The detail popup of a piece of equipment. The player's own can be strengthened from here, and one in a hero's
/// slot changed for another.
class EquipDetailPanel : public CardPanel {
public:
    EquipDetailPanel();

    /// A `UserEquip` or an `Equip`.
    void showDetails(const amf::Value& record, DetailKind kind);

private:
    void operate() override;

    Ref<EquipPropertyDetails> _details;
    Ref<BlueButton> _changeBtn;
    Ref<UserEquip> _piece; ///< none while the popup is only for looking
};

} // namespace kordane
