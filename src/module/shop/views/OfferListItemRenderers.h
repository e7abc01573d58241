/*
 * Lays out the shop rows for packs and props in one shared template and leaves only the price to
 * the two subclasses. When a row gets its data, commitData() works out a ShopPrice and hands it to
 * showOffer(), which fills in the rest from data(). A tap on the button bubbles BUY_ENERGY_PROPS
 * with the row's data; the row itself buys nothing.
 */
#pragma once

#include <string_view>

#include "component/badge/VipPriceLine.h"
#include "component/base/Buttons.h"
#include "component/base/DoubleTap.h"
#include "component/list/ItemListItemRenderer.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/EnergyProp.h"
#include "module/shop/model/ShopPrices.h"

namespace kordane {

/// What the rows of packs and props share: picture, name, description, price and a button that asks the tab to buy.
template <class Offer>
class OfferListItemRenderer : public ItemListItemRenderer<Offer> {
protected:
    explicit OfferListItemRenderer(std::string_view buttonKey)
        : _descT(this->template addAt<TextField>({140, 45}, 292, 52, "", rowStyle(19))),
          _priceLine(this->template addAt<VipPriceLine>({140, 96})) {
        this->_starItem->visible = false;
        this->_itemFrame->touchable = false;
        const auto buyBtn = this->template addAt<YellowButton>({434, 30}, GUtil::text(buttonKey));
        // The listener reads data() at the tap and not when it is made, so a row that has since
        // been given another offer asks for the one it shows now.
        this->listen(*buyBtn, Button::TRIGGERED, [this, &button = *buyBtn] {
            holdOffDoubleTap(button);
            SoundManager::playSound("click");
            this->bubble(GameEvent::BUY_ENERGY_PROPS, this->data());
        });
    }

    void showOffer(ShopPrice price) {
        // Dereferences data() without a check, so the row must hold an offer before this runs.
        const Offer& offer = *this->data();
        // The name comes from the server, which may know of pictures that this build lacks.
        const bool pictured = AssetUtil::ins().uiAsset.hasTexture(offer.icon);
        this->_itemFrame->setSource(pictured ? uiTexture(offer.icon) : Texture{});
        this->_nameLabel->setText(offer.name);
        _descT->setText(offer.description);
        _priceLine->showPrice(price.amount, price.currency);
    }

private:
    Ref<TextField> _descT;
    Ref<VipPriceLine> _priceLine;
};

class CardPackListItemRenderer : public OfferListItemRenderer<PveGate> {
public:
    CardPackListItemRenderer() : OfferListItemRenderer("getCard") {}

private:
    void commitData() override { showOffer(packPrice(*data())); }
};

class PropsListItemRenderer : public OfferListItemRenderer<EnergyProp> {
public:
    PropsListItemRenderer() : OfferListItemRenderer("buy") {}

private:
    // The braces fill ShopPrice by position, pay type before price, so a change to the order of
    // its members must be followed here.
    void commitData() override { showOffer({data()->payType, data()->price}); }
};

} // namespace kordane
