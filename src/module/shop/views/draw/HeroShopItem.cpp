/*
 * Shows one slot and keeps track of whether its next draw is free. renderData() chooses between a
 * countdown and the plain count of free draws, and a countdown that runs out switches to the count
 * by itself. Both ways lead through setFreeBuy(), so the price on show and the price that buy()
 * sends follow the same flag. The answer to a draw comes back into renderData() and starts this
 * over. The other methods read _upvegateData, so renderData() has to come before them.
 */
#include "module/shop/views/draw/HeroShopItem.h"

#include <array>
#include <string>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/Buttons.h"
#include "component/base/DoubleTap.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/AccountUtil.h"
#include "foundation/utils/GUtil.h"
#include "module/shop/controller/BuyHeroCmd.h"
#include "module/shop/model/ShopPrices.h"
#include "module/shop/views/draw/GotHeroPanel.h"
#include "platform/core/Timers.h"

namespace kordane {
namespace {

struct SlotLook {
    const char* title;
    const char* starLine;
    const char* picture;
};

constexpr std::array<SlotLook, HeroShopItem::SLOT_COUNT> SLOT_LOOKS{{
    {"上忍选拔", "4,5星几率更高", "highHeroIcon"},
    {"中忍选拔", "出3,4,5星忍者", "midHeroIcon"},
    {"下忍选拔", "出2,3,4星忍者", "lowHeroIcon"},
}};

} // namespace

HeroShopItem::HeroShopItem(size_t index) : Box(174, 409), _index(static_cast<int>(index)) {
    // at() throws for an index of 3 or more, so the caller has to keep to SLOT_COUNT.
    const SlotLook& look = SLOT_LOOKS.at(index);
    add<Scale9Image>(uiTexture("list-item-up"))->setSize(size());
    addAt<TextField>({7, 8}, 160, 42, look.title, titleStyle(32, 0xFFE9A8));
    addAt<Image>({17, 50}, uiTexture(look.picture), 140, 181);
    addAt<TextField>({7, 232}, 160, 30, look.starLine, rowStyle(21, HAlign::Centre));
    _freeT = addAt<TextField>({7, 260}, 160, 28, "今日5次免费机会", TextStyle{.size = 19, .color = 0x9BF0B8});

    _priceLine = addAt({0, 290});
    _priceLine->add<Image>(uiTexture("gameMoneyIcon"), 38, 38);
    _priceT = _priceLine->addAt<Label>({42, 0}, "", rowStyle(26));

    const auto buyBtn = addAt<YellowButton>({18, 333}, GUtil::text("chose"));
    listen(*buyBtn, Button::TRIGGERED, [this, &button = *buyBtn] {
        holdOffDoubleTap(button);
        buy();
    });
    // The guide lights up the whole slot, so all of it answers.
    listen(*this, TAP, [this] {
        if (GameModel::ins().guideStep() == GotHeroPanel::GUIDE_STEP) buy();
    });
}

void HeroShopItem::renderData(const Ref<UserPveGate>& slot) {
    _upvegateData = slot;
    // A countdown left from the previous data would go on ticking beside the new one and overwrite
    // its text.
    _countdown.cancel();
    // Both conditions are needed: with no free draws left there is nothing to wait for, so the
    // slot shows a count of 0 and its price even if expiredAt still lies ahead.
    const bool waiting = slot->canFreeCount > 0 && remainingMs() > 0;
    if (!waiting) return showFreeCount();

    setFreeBuy(false);
    _countdown = setInterval(*this, 1s, [this] {
        // Ticks are skipped off the stage. Nothing is lost by that, since the time left is worked
        // out from the clock and not counted down.
        if (stage()) tick();
    });
    // Fills in the text at once instead of after the first second.
    tick();
}

void HeroShopItem::tick() {
    if (const Number remaining = remainingMs(); remaining > 0)
        return _freeT->setText(GUtil::timeTransUtil().getCountDownStr(remaining) + "后免费");
    _countdown.cancel();
    // The count is refilled here without asking the server. It is written into the slot's record
    // itself, so showFreeCount() and a later look at the record agree.
    _upvegateData->canFreeCount = _upvegateData->totalFreeCount;
    showFreeCount();
}

void HeroShopItem::showFreeCount() {
    _freeT->setText("今日" + std::to_string(_upvegateData->canFreeCount) + "次免费机会");
    setFreeBuy(_upvegateData->canFreeCount > 0);
}

void HeroShopItem::setFreeBuy(bool free) {
    _freeBuy = free;
    _priceT->setText("x" + std::to_string(free ? 0 : drawPrice(*_upvegateData)));
    _priceLine->x = (size().width - _priceLine->width()) / 2;
}

void HeroShopItem::buy() {
    SoundManager::playSound("click");
    // The countdown may have run out since its last tick, and the server would then draw for free.
    if (_countdown.active()) tick();
    const int price = _freeBuy ? 0 : drawPrice(*_upvegateData);
    // A free draw skips the balance check; a paid one that fails it ends here, before anything is
    // sent.
    if (!_freeBuy && !AccountUtil::ins().checkGameMoney(price)) return;
    send<BuyHeroCmd>(_index, price, owned([this](const Ref<UserPveGate>& slot) { renderData(slot); }));
}

Number HeroShopItem::remainingMs() const {
    return _upvegateData->expiredAt - TimerManager::currentTimeMs();
}

} // namespace kordane
