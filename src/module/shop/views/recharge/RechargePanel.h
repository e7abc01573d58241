#pragma once

#include "component/base/BasePanel.h"
#include "component/list/ItemList.h"
#include "module/shop/controller/PexumRechargeHelper.h"
#include "module/shop/views/recharge/RechargeListItemRender.h"

namespace kordane {

/// The ways to buy crystals with real money. Until the first payment it advertises that payment's gift and offers no
/// month card. The root keeps it, and with it the checks of the orders paid.
class RechargePanel : public BasePanel {
public:
    RechargePanel();

    /// The answer of `listRechargeItem`.
    void showRecharge(const amf::Value& data);

private:
    void opened() override;
    void showOptions(bool firstPay);

    PexumRechargeHelper _helper;
    Ref<Image> _firstPayBanner;
    Ref<ItemList<RechargeListItemRender>> _list;
    RefList<RechargeItem> _options;
    bool _optionsCame = false;
};

} // namespace kordane
