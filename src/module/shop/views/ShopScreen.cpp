#include "module/shop/views/ShopScreen.h"

#include <vector>

#include "component/badge/BalanceBadges.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "module/shop/views/OfferFrames.h"
#include "module/shop/views/ShopHints.h"
#include "platform/controls/TabNavigator.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace kordane {

ShopScreen::ShopScreen()
    : _tabs(
          addAt<TabBar>({24, 8}, std::vector{GUtil::text("choseHero"), GUtil::text("cardBag"), GUtil::text("props")})) {
    listen(EventBus::ins(), GameEvent::SHOW_SHOP_TAB, [this](int index) {
        constexpr Seconds AFTER_SLIDE_IN = 0.5s;
        delayCall(*this, AFTER_SLIDE_IN, [this, index] { showTabByIndex(index); });
    });
    // On every arrival, since a new player's first one falls within the guide.
    listen(*this, ScreenNavigator::TRANSITION_COMPLETE, [this] { showHintsIfDue(); });

    // The screen is kept, so a load that has failed is tried again on the next visit.
    listen(*this, ADDED_TO_STAGE, [this] {
        if (GameModel::ins().shopHeroList.empty()) fetchSlots();
    });
    // Such as slots that the server was asked for again after a draw whose answer was lost.
    listen(EventBus::ins(), GetHeroShopList::LISTED,
           [this] { _heroShopFrame->showHeroShopList(GameModel::ins().shopHeroList); });
    if (!GameModel::ins().shopHeroList.empty()) _heroShopFrame->showHeroShopList(GameModel::ins().shopHeroList);
}

void ShopScreen::transitionCompleteHandler() {
    addAt<BalanceBadges>({33, 82});
    add<TabNavigator>(_tabs, std::vector<ScreenNavigator::Factory>{[this] { return _heroShopFrame; },
                                                                   [] { return make<CardBagShopFrame>(); },
                                                                   [] { return make<PropsShopFrame>(); }});
    listen(*_tabs, TabBar::CHANGE, [] { SoundManager::playSound("click"); });

    const auto rechargeBtn = addAt<GreenButton>({210, 728}, GUtil::text("recharge"));
    rechargeBtn->setWidth(220);
    listen(*rechargeBtn, Button::TRIGGERED, [] {
        EventBus::ins().dispatch(GameEvent::SHOW_RECHARGE);
        SoundManager::playSound("click");
    });
    listen(EventBus::ins(), GuideEvent::GUIDE_OVER, [this] { fetchSlots(); });
}

void ShopScreen::fetchSlots() {
    send<GetHeroShopList>(owned([](const RefList<UserPveGate>& /*slots*/) {})); // shown as they are listed
}

void ShopScreen::showHintsIfDue() {
    if (_hintsShown || GlobalVars::ins().isFirstShop || GameModel::ins().guideStep() != 0) return;
    if (ScreenConst::ins().currentScreen != ScreenConst::SCREEN_SHOP) return;
    _hintsShown = GlobalVars::ins().isFirstShop = true;
    Stage::game().add<ShopHints>(_tabs);
}

} // namespace kordane
