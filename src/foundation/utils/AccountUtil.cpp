/*
 * Compares a price with the balance in the user record and, if it falls short and alert is set,
 * tells the player; nothing is deducted here. Until setUserData supplies a record, no price
 * passes, not even 0.
 */
#include "foundation/utils/AccountUtil.h"

#include "foundation/event/EventBus.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/IBalanceAlert.h"

namespace kordane {

bool AccountUtil::checkGameMoney(int price, bool alert) {
    if (_user && price <= _user->gameMoney) return true;
    if (alert) {
        IBalanceAlert::ins().show(GUtil::text("goRecg", price),
                                  owned([] { EventBus::ins().dispatch(GameEvent::SHOW_RECHARGE); }));
    }
    return false;
}

bool AccountUtil::checkGoldMoney(int price, bool alert) {
    if (_user && price <= _user->goldMoney) return true;
    if (alert) IBalanceAlert::ins().show(GUtil::text("cntAfd"), {});
    return false;
}

} // namespace kordane
