/*
 * Fills an award cell from the item dictionary and can make its frame tappable. The cell keeps the
 * last award given to `showInfo`, and the tap handler reads it only when the tap comes, so a
 * reused cell opens its current award and the two calls may come in either order.
 */
#include "component/award/AwardItemIcon.h"

#include "component/dialog/DetailCardOpener.h"
#include "foundation/manager/DicManager.h"

namespace kordane {

AwardItemIcon::AwardItemIcon(Color textColor)
    : _itemFrame(add<ItemFrame>()),
      _nameT(
          addAt<TextField>({-11, 111}, 130, 58, "", TextStyle{.size = 23, .color = textColor, .vAlign = VAlign::Top})),
      _countT(addAt<TextField>({4, 73}, 97, 30, "", outlinedStyle(25, HAlign::Right))) {
    _itemFrame->touchable = false;
}

void AwardItemIcon::showInfo(const Ref<AwardItem>& award) {
    _taward = award;
    const auto item = DicManager::ins().getItem(award->itemId);
    _itemFrame->showItem(item);
    // An id the dictionary does not know leaves the name blank, while the amount is still shown.
    _nameT->setText(item ? item->name : "");
    _countT->setText("x" + std::to_string(award->displayCount));
}

void AwardItemIcon::initTouchEvent() {
    _itemFrame->touchable = true;
    listen(*_itemFrame, TAP, [this](Event& event) {
        event.stop();
        if (_taward) DetailCardOpener::ins().showDetailCardPanel(_taward->obj, DetailKind::Award);
    });
}

} // namespace kordane
