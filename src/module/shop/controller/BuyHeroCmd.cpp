/*
 * Settles one paid or free draw. The answer must first prove to hold a hero or a soul; only then
 * is the draw announced, the award booked and the price taken off. Last, the caller gets the
 * slot's new state, from the answer itself if it is there, else from a freshly fetched list.
 */
#include "module/shop/controller/BuyHeroCmd.h"

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSoul.h"
#include "module/shop/controller/ShopListCmds.h"
#include "module/shop/controller/UnknownOutcome.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

BuyHeroCmd::BuyHeroCmd(int index, int price, Callback<Ref<UserPveGate>> onDrawn)
    : _index(index), _price(price), _onDrawn(std::move(onDrawn)) {
    showLoading();
    ShopDelegate(*this).selectedHerosAwardItem(index);
}

void BuyHeroCmd::result(Answered answer) {
    const auto award = answer.value["awardItem"].record<AwardItem>();
    const auto slot = answer.value["userPveGate"].record<UserPveGate>();
    // Checked before anything is booked, so an award of another kind changes neither the holdings
    // nor the crystals.
    if (!award || (!award->obj.record<UserHero>() && !award->obj.record<UserSoul>())) return unreadable();
    // Listeners run before the award is booked, so they must take the hero or soul from the event,
    // not from the model.
    EventBus::ins().dispatch(GameEvent::BUY_HERO_SUCCESS, award->obj);
    AwardUtil::getAwards({award});
    if (_price > 0) GUtil::userInfoUtil().changeUserInfo(ItemConst::ITEM_MONEY_GAME, -_price);

    if (slot) {
        // The shop shows the model's slots when it is next opened.
        RefList<UserPveGate>& slots = GameModel::ins().shopHeroList;
        // The cast turns a negative index into a huge one, so this one test covers both ends. An
        // index outside the list stores nothing, but the callback still gets the slot.
        if (static_cast<size_t>(_index) < slots.size()) slots[static_cast<size_t>(_index)] = slot;
        return _onDrawn(slot);
    }
    // `self` keeps this command alive until the list arrives, since the callback reads its
    // members. If the list is too short for the index, `_onDrawn` does not run.
    send<GetHeroShopList>(owned([this, self = shared_from_this()](const RefList<UserPveGate>& slots) {
        if (static_cast<size_t>(_index) < slots.size()) _onDrawn(slots[static_cast<size_t>(_index)]);
    }));
}

void BuyHeroCmd::emptyResult() {
    InfoTips::ins().showInfo("购买失败");
}

void BuyHeroCmd::unreadableResult() {
    tellOutcomeUnknown(*this);
}

Holdings BuyHeroCmd::touches() const {
    return Holding::RECORD | Holding::HEROES | Holding::SOULS | Holding::SHOPS;
}

} // namespace kordane
