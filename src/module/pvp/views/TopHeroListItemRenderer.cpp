/*
 * Shows one ranked entry and decides what a tap on its box means. commitData fills the row from
 * data(), and wonItem settles whether the box or its content is seen. The row sends no command
 * itself: opening the box is dispatched on the EventBus, where TopHeroListPanel picks it up and
 * refreshes the list afterwards.
 */
#include "module/pvp/views/TopHeroListItemRenderer.h"

#include "component/base/SelectFrame.h"
#include "component/dialog/DetailCardOpener.h"
#include "component/dialog/InfoTips.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"

namespace kordane {
namespace {

constexpr Point BOX_PLACE{314, 16};
/// Leaves room for the won item's name inside the row.
constexpr double WON_ITEM_SCALE = 0.8;

} // namespace

TopHeroListItemRenderer::TopHeroListItemRenderer() : ItemRenderer(590, 140) {
    add<Scale9Image>(uiTexture("list-item-up"), size().width, size().height);
    _tile = addAt<PvpHeroItem>({8, 8});
    _rankT = addAt<TextField>({432, 12}, 146, 32, "",
                              TextStyle{.size = 24, .color = 0xFFE9A8, .bold = true, .hAlign = HAlign::Left});
    _award = addAt<RankAward>({430, 46}, rowStyle(27), Point{0, 46});
    _award->setScale(0.85);
    _box = addAt<Image>(BOX_PLACE);
    _won = addAt<AwardItemIcon>(BOX_PLACE + Point{11, 0}, WHITE);
    _won->setScale(WON_ITEM_SCALE);
    _ownFrame = addAt<SelectFrame>(BOX_PLACE - Point{6, 6});
    // Added last, this area lies over both the box and the won item, so one handler serves
    // whichever is visible.
    listen(*addAt<Box>(BOX_PLACE, 110, 110), TAP, [this] { onBoxTapped(); });
}

void TopHeroListItemRenderer::commitData() {
    const PvpDTO& entry = *data();
    // An entry without an award falls back to a default PvpAward, so the icons are still set and
    // keep nothing from the entry shown before.
    const PvpAward award = entry.pvpRankAward ? *entry.pvpRankAward : PvpAward{};
    _tile->showInfo(data());
    _rankT->setText("第" + std::to_string(entry.rank) + "名奖励");
    _award->show(award.goldMoney, award.repute);
    _ownFrame->visible = isOwnEntry(entry);

    const auto won = wonItem();
    _won->visible = won != nullptr;
    // Both pictures share one place, so the box is blanked when there is an item. Otherwise the
    // rank chooses: 2 gives "awBoxIcon", 5 gives "awLiftIcon".
    _box->setTexture(won ? Texture{} : rankAwardPicture(entry.rank));
    if (won) _won->showInfo(won);
}

Ref<AwardItem> TopHeroListItemRenderer::wonItem() const {
    // The flag alone is not enough: with no items the result is null, the row keeps its box
    // picture and a tap on it does nothing.
    return data()->isBoxAwarded != 0 && !data()->awardItems.empty() ? data()->awardItems.front() : nullptr;
}

void TopHeroListItemRenderer::onBoxTapped() {
    const Ref<PvpDTO> entry = data();
    if (entry->isBoxAwarded != 0) {
        if (const auto won = wonItem()) DetailCardOpener::ins().showDetailCardPanel(won->obj, DetailKind::Award);
    } else if (isOwnEntry(*entry)) {
        EventBus::ins().dispatch(GameEvent::GET_RANK_BOX_AWARD, entry);
    } else {
        InfoTips::ins().showInfo((entry->pvpRankAward ? entry->pvpRankAward->boxName : "") + "，但它不属于你哦~");
    }
}

} // namespace kordane
