#pragma once

#include "component/list/SortFilterList.h"
#include "module/equip/views/EquipListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/display/Node.h"

namespace kordane {

/// One page of the equipment screen: the pieces of one type, in the model's order.
class EquipFrame : public Node {
public:
    explicit EquipFrame(int type);

private:
    void showEquips();
    void reloadData() const;

    int _type;
    Ref<Button> _sellBtn;
    Ref<SortFilterList<EquipListItemRenderer>> _list;
};

} // namespace kordane
