#include "module/trials/views/mist/MistShopFrame.h"

#include <algorithm>
#include <string>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/Buttons.h"
#include "component/dialog/CostInfoContent.h"
#include "foundation/consts/PathConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "module/shadowroad/views/SpeechBubble.h"
#include "platform/core/Timers.h"

namespace kordane {

MistShopFrame::MistShopFrame()
    : _merchant(addAt<ImageLoader>({0, 0})),
      _shelf(addAt<ScrollContainer>({0, 224}, Layout{.flow = Flow::Horizontal, .gap = 10, .centred = true})),
      _countdownT(addAt<TextField>({14, 508}, 390, 62, "", descStyle(28))),
      _refreshBtn(addAt<BlueButton>({416, 508}, GUtil::text("refreshN"))) {
    addAt<SpeechBubble>({246, 40}, 344, 124, "刷新剩余时间会随着vip的升级而减少噢~");
    _merchant->clipRect = Rect{0, 0, SIZE.width, _shelf->y}; // he stands behind his shelf
    _shelf->setSize(SIZE.width, 276);

    _refreshBtn->setWidth(172);
    _refreshBtn->setEnabled(false); // there is nothing to refresh before the first goods
    listen(*_refreshBtn, Button::TRIGGERED, [this] {
        SoundManager::playSound("click");
        confirmPaidRefresh();
    });

    // The frame is kept, so a shop that has not come is asked for again on the next showing.
    listen(*this, ADDED_TO_STAGE, [this] {
        if (_tiles.empty()) send<GetMistShopDataCmd>();
    });
    listen(EventBus::ins(), MIST_GOODS_LISTED, [this] { takeGoods(GameModel::ins().mistGoods); });
}

void MistShopFrame::takeGoods(const MistGoods& goods) {
    if (_tiles.empty()) return stockShelf(goods);
    showGoods(goods);
    if (timeLeft() > 0) startCountdown();
}

void MistShopFrame::stockShelf(const MistGoods& goods) {
    if (goods.empty()) return;
    _merchant->load(std::string(PathConst::COMMON_FOLDER) + "misShopOwner.atf");
    for (size_t i = 0; i < goods.size(); ++i) _tiles.push_back(_shelf->content().add<MistShopItem>());
    showGoods(goods);
    startCountdown();
}

void MistShopFrame::showGoods(const MistGoods& goods) {
    if (!goods.empty()) _goods = goods;
    _refreshBtn->setEnabled(!_goods.empty());
    for (size_t i = 0; i < std::min(goods.size(), _tiles.size()); ++i) _tiles[i]->showData(goods[i]);
}

Number MistShopFrame::timeLeft() const {
    return _goods.front()->expiredAt - TimerManager::currentTimeMs();
}

void MistShopFrame::startCountdown() {
    _ticker.cancel();
    _nextShowing.cancel();
    if (_goods.empty()) return;
    _ticker = setInterval(*this, 1000ms, [this] { tick(); });
    tick();
}

void MistShopFrame::tick() {
    if (!stage()) return;
    _countdownT->setText("商品刷新倒计时:" + GUtil::timeTransUtil().getCountDownStr(timeLeft()));
    if (timeLeft() > 0) return;
    _ticker.cancel();
    // Until goods that last have come, the next showing tries again: the refresh may fail, and goods that arrive
    // expired would have the shop ask without end.
    _nextShowing = listen(*this, ADDED_TO_STAGE, [this] { startCountdown(); });
    send<RefreshUserSecretShopCmd>();
}

void MistShopFrame::confirmPaidRefresh() {
    // Whether the refresh is free is the server's to say, by its own clock, and the answer brings what it charged.
    const auto cannotPay = [] { offerMistRecharge("您的水晶不足,刷新失败,赶紧去充值吧~"); };
    confirmCrystalCost("使用水晶可以立即刷出新的商品,是否继续刷新?", _goods.front()->secretShop->refreshMoney,
                       owned([this, cannotPay] { send<RefreshUserSecretShopCmd>(owned(cannotPay)); }));
}

} // namespace kordane
