#pragma once

#include "component/base/BasePanel.h"
#include "foundation/vos/model/UserEquip.h"
#include "platform/core/Ref.h"

namespace kordane {

/// Lets the player tick any pieces of a type that nobody wears, and sell them.
class ChooseEquipToSellPanel : public BasePanel {
public:
    explicit ChooseEquipToSellPanel(int type);

private:
    void askToSell();
    void sell();

    int _type;
    RefList<UserEquip> _selection;
};

} // namespace kordane
