/*
 * Shows the recharge options in two layouts: with the first-payment banner above the list, or with
 * the list moved up into the banner's place. Opening the panel takes the answer cached in the
 * model or else sends for it, and both ways end in showRecharge. A RECHARGE from the list goes to
 * the helper, and a recharge that succeeds while the banner is up switches the layout.
 */
#include "module/shop/views/recharge/RechargePanel.h"

#include <utility>

#include "component/badge/BalanceBadges.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "module/shop/controller/ShopListCmds.h"

namespace kordane {

RechargePanel::RechargePanel()
    : _firstPayBanner(addAt<Image>({111, 130}, uiTexture("fpawd"))),
      _list(addAt<ItemList<RechargeListItemRender>>({28, 0}, 592, 0, 0)) {
    setTitle("recharge");
    addAt<BalanceBadges>({33, 70});
    showOptions(GlobalVars::ins().isFirstPay);

    listen(*_list, GameEvent::RECHARGE, [this](const Ref<RechargeItem>& item) { _helper.startRecharge(*item); });
    listen(EventBus::ins(), GameEvent::RECHARGE_SUCCESS, [this] {
        if (_firstPayBanner->visible) showOptions(false);
    });
}

void RechargePanel::opened() {
    // The panel is kept, so options that have not come are asked for again when it next opens.
    if (_optionsCame) return;
    if (const amf::Value& cached = GameModel::ins().rechargeItemListData; !cached.isNull()) return showRecharge(cached);
    send<GetRechargeItemListCmd>(owned([this](const amf::Value& data) { showRecharge(data); }));
}

void RechargePanel::showRecharge(const amf::Value& data) {
    _optionsCame = true;
    _options = data["rechargeItems"].list<RechargeItem>();
    showOptions(data["isFirstPay"].truthy());
}

void RechargePanel::showOptions(bool firstPay) {
    constexpr double LIST_BOTTOM = 856;
    _firstPayBanner->visible = firstPay;
    // Without the banner the list starts at 4 + 130 = 134 and is 856 - 134 = 722 high, so its
    // bottom edge stays put in both layouts.
    _list->y = 4 + (firstPay ? _firstPayBanner->bounds().bottom() : _firstPayBanner->y);
    _list->setHeight(LIST_BOTTOM - _list->y);

    // The filter works on a copy, because the items left out now must come back from _options
    // after the first payment.
    RefList<RechargeItem> shown = _options;
    if (firstPay) std::erase_if(shown, [](const auto& item) { return item->vipCardType > 0; });
    _list->setData(std::move(shown));
}

} // namespace kordane
