#pragma once

#include "component/dialog/DetailCardOpener.h"
#include "component/list/TickableRow.h"
#include "foundation/manager/DicManager.h"
#include "module/equip/views/EquipRow.h"

namespace kordane {

/// A row of the popups that put on and sell equipment. It bears the name of the piece's catalogue row.
class EquipSelectListItemRenderer : public TickableRow<EquipRow> {
private:
    void commitData() override {
        TickableRow::commitData();
        if (const auto row = DicManager::ins().getEquip(data()->equipId)) _nameLabel->setText(row->name);
    }

    void showItemDetail() override { DetailCardOpener::ins().showDetailCardPanel(data(), DetailKind::Award); }
};

} // namespace kordane
