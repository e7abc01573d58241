#pragma once

#include <string>

#include "component/detail/CardBlock.h"
#include "foundation/vos/model/UserEquip.h"
#include "platform/text/TextField.h"

namespace kordane {

/// "攻击:12->15" for the piece's next level, or "攻击:12 (MAX)" at its cap.
std::string strenValueText(const UserEquip& equip);
/// Only the value that the piece adds now, such as "攻击:120".
std::string strenNowText(const UserEquip& equip);

/// What one more level of a piece gives and costs.
class EquipStrenPropertyDetails : public CardBlock {
public:
    EquipStrenPropertyDetails();

    void showInfo(const UserEquip& equip);

private:
    Ref<TextField> _levelT;
    Ref<TextField> _valueT;
    Ref<TextField> _costT;
};

} // namespace kordane
