/*
 * Shows the cards of a bought pack and can start the same purchase again. `buy` sends the command
 * and, on success, runs `onBought` before it makes and fills a new panel, so each purchase gets a
 * panel of its own.
 */
#include "module/shop/views/GotCardsPanel.h"

#include "component/award/AwardListItemRenderer.h"
#include "component/base/DoubleTap.h"
#include "component/dialog/InfoTips.h"
#include "module/shop/controller/BuyCardPackCmd.h"

namespace kordane {

GotCardsPanel::GotCardsPanel() {
    setTitle("gotCards");
    addAt<Scale9Image>({29, 76}, uiTexture("panelInsideBg"), 584, 690);
    _list =
        addAt<List<Ref<AwardItem>>>({49, 92}, Layout{.flow = Flow::Tiled, .gap = 25, .rowGap = 60, .centred = true});
    _list->setItemRenderer<AwardListItemRenderer>(176.0);
    _list->setSize(544, 658);

    _confirmBtn = addAt<GreenButton>({0, 786}, GUtil::text("confirm"));
    _againBtn = addAt<YellowButton>({351, 786}, GUtil::text("buyAgain"));
    _confirmBtn->setWidth(180);
    _againBtn->setWidth(180);
    listen(*_confirmBtn, Button::TRIGGERED, [this] { closeHandler(); });
    listen(*_againBtn, Button::TRIGGERED, [this] {
        holdOffDoubleTap(*_againBtn);
        // This panel closes only once the new purchase has succeeded; after a failure it stays
        // open with its cards. Closing this way also shows the tip of `closeHandler`.
        buy(_pack, *this, owned([this] { closeHandler(); }));
    });
}

void GotCardsPanel::buy(const Ref<PveGate>& pack, Owner& buyer, Callback<> onBought) {
    // `pack` and `onBought` are captured by value, as the answer comes after `buy` has returned.
    send<BuyCardPackCmd>(*pack, buyer.owned([pack, onBought](const RefList<AwardItem>& cards) {
        onBought();
        const auto panel = make<GotCardsPanel>();
        panel->showCards(cards, pack);
        panel->open(40);
    }));
}

void GotCardsPanel::showCards(const RefList<AwardItem>& cards, const Ref<PveGate>& pack) {
    _pack = pack;
    _list->setData(cards);
    _againBtn->visible = pack != nullptr;
    // Both layouts centre on 321, the middle of the background: two buttons span 111 to 531, while
    // a lone one spans 231 to 411.
    _confirmBtn->x = pack ? 111 : 231;
}

void GotCardsPanel::closeHandler() {
    InfoTips::ins().showInfo("请在忍者馆查看抽到的忍者");
    closeSelf();
}

} // namespace kordane
