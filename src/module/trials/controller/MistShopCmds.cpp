#include "module/trials/controller/MistShopCmds.h"

#include "component/award/AwardDialog.h"
#include "component/base/Navigation.h"
#include "component/dialog/Dialog.h"
#include "component/dialog/InfoTips.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/dic/AwardItem.h"
#include "module/shop/service/ShopDelegate.h"

namespace kordane {

namespace {

constexpr std::string_view CANNOT_PAY_CODE = "103";

MistGoods goodsOf(const amf::Value& answer) {
    MistGoods goods = answer["userSecretShops"].list<UserSecretShop>();
    std::erase_if(goods, [](const auto& good) { return !good->secretShop; });
    return goods;
}

/// The dialog outlives the command that shows it, so its action belongs to the bus on which it is sent.
void offerRemedy(const std::string& text, const std::string& label, void (*action)()) {
    Dialog::showDialog(DialogButtons::ConfirmAndCancel, text, {EventBus::ins().owned(action), label});
}

void keepGoods(MistGoods goods) {
    GameModel::ins().mistGoods = std::move(goods);
    EventBus::ins().dispatch(MIST_GOODS_LISTED);
}

void showShopProps() {
    constexpr int PROPS_TAB = 2;
    changeScreen(ScreenConst::SCREEN_SHOP);
    EventBus::ins().dispatch(GameEvent::SHOW_SHOP_TAB, PROPS_TAB);
}

} // namespace

int currencyOf(const UserSecretShop& good) {
    return good.secretShop->buyMoneyType == ItemConst::ITEM_MONEY_GAME ? ItemConst::ITEM_MONEY_GAME
                                                                       : ItemConst::ITEM_MONEY_GOLD;
}

void offerMistRecharge(const std::string& text) {
    offerRemedy(text, "去充值", [] { EventBus::ins().dispatch(GameEvent::SHOW_RECHARGE); });
}

GetMistShopDataCmd::GetMistShopDataCmd(bool quietly) : _quietly(quietly) {
    if (!quietly) showLoading();
    ShopDelegate(*this).listUserSecretShop();
}

void GetMistShopDataCmd::result(amf::Value answer) {
    MistGoods goods = goodsOf(answer);
    if (goods.empty()) return unreadable();
    // The goods are a part of the shops of their own, beside the hero shop's slots.
    constexpr int MIST_PART = 2;
    if (replacing(Holding::SHOPS, MIST_PART)) keepGoods(std::move(goods));
}

void GetMistShopDataCmd::emptyResult() {
    if (!_quietly) InfoTips::ins().showInfo("获取神秘商店数据失败");
}

RefreshUserSecretShopCmd::RefreshUserSecretShopCmd(Callback<> cannotPay) : _cannotPay(std::move(cannotPay)) {
    showLoading();
    ShopDelegate(*this).refreshUserSecretShop();
}

void RefreshUserSecretShopCmd::result(amf::Value answer) {
    MistGoods goods = goodsOf(answer);
    if (goods.empty()) return unreadable();
    // Free when the goods' time was up at the server, paid otherwise: only the server's record tells.
    if (const auto user = answer["userBase"].record<UserBase>()) {
        GameModel::ins().setUserBase(user);
    } else {
        Resync::ins().ask(Holding::RECORD);
    }
    keepGoods(std::move(goods));
}

void RefreshUserSecretShopCmd::emptyResult() {
    // The goods and the record are asked for again all the same: a server that answers nothing may have acted.
    InfoTips::ins().showInfo("神秘商店刷新失败");
}

void RefreshUserSecretShopCmd::unreadableResult() {
    // The goods may have been replaced, and paid for, or not.
    InfoTips::ins().showInfo(FaultInfo::failedCall().message);
}

void RefreshUserSecretShopCmd::fault(const FaultInfo& info) {
    if (info.code == CANNOT_PAY_CODE) _cannotPay();
}

BuyUserSecretShopCmd::BuyUserSecretShopCmd(Ref<UserSecretShop> good, Callback<> callBack)
    : _good(std::move(good)), _callBack(std::move(callBack)) {
    showLoading();
    ShopDelegate(*this).buyUserSecretShop(_good->id);
}

void BuyUserSecretShopCmd::result(amf::Value answer) {
    if (!answer["awardItems"].isList()) return unreadable();
    const auto awards = answer["awardItems"].list<AwardItem>();
    AwardDialog::showAwards(awards);
    AwardUtil::getAwards(awards);
    GUtil::userInfoUtil().pay(currencyOf(*_good), _good->secretShop->buyMoney);
    _good->isBuy = 1;
    _callBack();
}

void BuyUserSecretShopCmd::emptyResult() {
    // What the purchase touches is asked for again all the same: a server that answers nothing may have sold.
    InfoTips::ins().showInfo("购买失败");
}

void BuyUserSecretShopCmd::unreadableResult() {
    // The good may have been sold, or not.
    InfoTips::ins().showInfo(FaultInfo::failedCall().message);
}

void BuyUserSecretShopCmd::fault(const FaultInfo& info) {
    if (info.code != CANNOT_PAY_CODE) return;
    if (currencyOf(*_good) == ItemConst::ITEM_MONEY_GAME)
        offerMistRecharge("您的水晶不足,购买失败,赶紧去充值吧~");
    else
        offerRemedy("您的金币不足,购买失败,赶紧去购买钱袋吧~", "去购买", showShopProps);
}

} // namespace kordane
