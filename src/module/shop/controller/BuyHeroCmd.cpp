#include "module/shop/controller/BuyHeroCmd.h"

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSoul.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

BuyHeroCmd::BuyHeroCmd(int index, int price, Callback<Ref<UserPveGate>> onDrawn)
    : _price(price), _onDrawn(std::move(onDrawn)) {
    showLoading();
    ShopDelegate(*this).selectedHerosAwardItem(index);
}

void BuyHeroCmd::result(amf::Value answer) {
    const auto award = answer["awardItem"].record<AwardItem>();
    const auto slot = answer["userPveGate"].record<UserPveGate>();
    const bool won = award && (award->obj.record<UserHero>() || award->obj.record<UserSoul>());
    if (!won || !slot) return emptyResult();

    EventBus::ins().dispatch(GameEvent::BUY_HERO_SUCCESS, award->obj);
    AwardUtil::getAwards({award});
    if (_price > 0) GUtil::userInfoUtil().changeUserInfo(ItemConst::ITEM_MONEY_GAME, -_price);
    _onDrawn(slot);
}

void BuyHeroCmd::emptyResult() {
    InfoTips::ins().showInfo("购买失败");
}

} // namespace kordane
