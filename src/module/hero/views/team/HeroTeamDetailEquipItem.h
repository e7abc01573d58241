#pragma once

#include "component/frame/ItemFrame.h"
#include "foundation/vos/model/UserEquip.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/display/Box.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One of a hero's three equipment slots.
class HeroTeamDetailEquipItem : public Box {
public:
    explicit HeroTeamDetailEquipItem(int equipType);

    const int type;

    /// None for an empty slot.
    const Ref<UserEquip>& equip() const { return _equip; }
    /// Shows what the hero wears of this type.
    void showWornBy(const UserHero& hero);

private:
    Ref<UserEquip> _equip;
    Ref<Image> _emptyImg;
    Ref<ItemFrame> _itemFrame;
    Ref<TextField> _levelT;
    Ref<TextField> _nameT;
};

} // namespace kordane
