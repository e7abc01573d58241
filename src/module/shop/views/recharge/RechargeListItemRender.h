#pragma once

#include "component/list/ItemListItemRenderer.h"
#include "foundation/vos/dic/RechargeItem.h"

namespace kordane {

/// One way to buy crystals: the amount, the price or the reduced price, and a buy button.
class RechargeListItemRender : public ItemListItemRenderer<RechargeItem> {
public:
    RechargeListItemRender();

private:
    void commitData() override;

    Ref<TextField> _descT;
    Ref<Label> _priceT;
    Ref<Image> _cut;
    Ref<Image> _priceOff;
    Ref<Label> _discountT;
    Ref<Image> _discountIcon;
    Ref<Image> _firstPayIcon;
    Ref<Image> _monthCardMark;
};

} // namespace kordane
