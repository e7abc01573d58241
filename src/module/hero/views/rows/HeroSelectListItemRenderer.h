#pragma once

#include "component/dialog/DetailCardOpener.h"
#include "component/list/TickableRow.h"
#include "foundation/model/ListHelper.h"
#include "module/hero/views/rows/HeroRow.h"

namespace kordane {

/// The row of the hero choosers. While no further hero may be chosen, only a ticked row can be toggled.
class HeroSelectListItemRenderer : public TickableRow<HeroRow> {
public:
    HeroSelectListItemRenderer() { _detailKind = DetailKind::InList; }

private:
    void commitData() override {
        TickableRow::commitData();
        _itemFrame->setStage(data()->stage);
        _check->setEnabled(data()->selected || !ListHelper::ins().isHeroSelectedReachMax);
    }
};

} // namespace kordane
