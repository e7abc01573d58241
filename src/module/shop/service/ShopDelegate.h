#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The operations of the shops: the ninja selection, card packs and props, the recharge list and the mist shop.
class ShopDelegate : public ServiceDelegate {
public:
    explicit ShopDelegate(CommandBase& command) : ServiceDelegate(ClientConst::SHOP, command) {}

    void listSelectedHeros() { call("listSelectedHeros"); }
    void listSelectedHerosMapV2() { call("listSelectedHerosMapV2"); }
    void selectedHeros(Number pveGateId) { call("selectedHeros", pveGateId); }
    /// `type` is the index of the selection slot.
    void selectedHerosAwardItem(int type) { call("selectedHerosAwardItem", type); }
    void listEnergyProp() { call("listEnergyProp"); }
    void listCardPacks() { call("listCardPacks"); }
    void buyEnergyProp(Number pId) { call("buyEnergyProp", pId); }
    void buyCardPack(Number pId) { call("buyCardPack", pId); }
    void listRechargeItem() { call("listRechargeItem"); }
    void listUserSecretShop() { call("listUserSecretShop"); }
    void buyUserSecretShop(Number userSecretShopId) { call("buyUserSecretShop", userSecretShopId); }
    void refreshUserSecretShop() { call("refreshUserSecretShop"); }
};

} // namespace kordane
