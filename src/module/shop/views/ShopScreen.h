#pragma once

#include "component/base/GameScreen.h"
#include "module/shop/views/draw/HeroShopFrame.h"
#include "platform/controls/TabBar.h"

namespace kordane {

/// The shop: the ninja selection, card packs and props, under the player's balances.
class ShopScreen : public GameScreen {
public:
    ShopScreen();

    /// 0 the ninja selection, 1 card packs, 2 props.
    void showTabByIndex(int index) { _tabs->setSelectedIndex(index); }

private:
    void transitionCompleteHandler() override;
    void fetchSlots();
    void showHintsIfDue();

    Ref<TabBar> _tabs;
    Ref<HeroShopFrame> _heroShopFrame = make<HeroShopFrame>();
    bool _hintsShown = false;
};

} // namespace kordane
