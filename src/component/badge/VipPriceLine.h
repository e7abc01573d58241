#pragma once

#include <string>

#include "component/badge/VipBtn.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// A list price in its currency and the VIP badge. For a VIP the price is struck through, and the VIP price follows
/// the badge. Its text is light, for a lacquer row.
class VipPriceLine : public Node {
public:
    VipPriceLine();

    /// A `payType` that is neither crystals nor gold keeps the icon shown before, at first that of gold.
    void showPrice(int price, int payType);

private:
    Ref<Label> _priceT;
    Ref<Image> _cut;
    Ref<Image> _icon;
    Ref<VipBtn> _vipBtn;
    Ref<Label> _vipPriceT;
};

} // namespace kordane
