#pragma once

#include "component/base/AskWhenShown.h"
#include "component/list/ItemList.h"
#include "module/shop/controller/BuyEnergyPropsCmd.h"
#include "module/shop/controller/ShopListCmds.h"
#include "module/shop/views/GotCardsPanel.h"
#include "module/shop/views/OfferListItemRenderers.h"

namespace kordane {

inline constexpr Rect OFFER_LIST_AREA{27, 146, 592, 574};

/// The shop's tab of card packs. It fetches them when it is first shown, and on each showing until they have come.
class CardBagShopFrame : public Node {
public:
    CardBagShopFrame() {
        const auto [left, top, listWidth, listHeight] = OFFER_LIST_AREA;
        auto& list = *addAt<ItemList<CardPackListItemRenderer>>({left, top}, listWidth, listHeight);
        askWhenShownUntil(
            *this, [&list] { return !list.data().empty(); },
            [&list] {
                send<GetCardBagCmd>(list.owned([&list](const RefList<PveGate>& packs) { list.setData(packs); }));
            });
        listen(list, GameEvent::BUY_ENERGY_PROPS,
               [this](const amf::Value& pack) { GotCardsPanel::buy(pack.record<PveGate>(), *this); });
    }
};

/// The shop's tab of props. It fetches them when it is first shown, and on each showing until they have come.
class PropsShopFrame : public Node {
public:
    PropsShopFrame() {
        const auto [left, top, listWidth, listHeight] = OFFER_LIST_AREA;
        auto& list = *addAt<ItemList<PropsListItemRenderer>>({left, top}, listWidth, listHeight);
        askWhenShownUntil(
            *this, [&list] { return !list.data().empty(); },
            [&list] {
                send<GetEnergyPropCmd>(list.owned([&list](const RefList<EnergyProp>& props) { list.setData(props); }));
            });
        listen(list, GameEvent::BUY_ENERGY_PROPS,
               [](const amf::Value& offer) { send<BuyEnergyPropsCmd>(*offer.record<EnergyProp>()); });
    }
};

} // namespace kordane
