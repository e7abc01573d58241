/*
 * Fills a handbook tile from its row and opens the detail card on a tap. The row's `owned` mark
 * decides both whether the tile takes taps and whether the lock is shown.
 */
#include "module/more/views/BookListItemRenderer.h"

#include "component/assets/AssetUtil.h"
#include "component/dialog/DetailCardOpener.h"
#include "foundation/manager/DicManager.h"

namespace kordane {

BookListItemRenderer::BookListItemRenderer() : ItemRenderer(117, 117), _itemFrame(addAt<ItemFrame>({4, 4})) {
    listen(*_itemFrame, TAP, [this] { DetailCardOpener::ins().showDetailCardPanel(data(), DetailKind::InList); });
}

void BookListItemRenderer::commitData() {
    _itemFrame->showItem(DicManager::ins().getItem(data()["itemId"].toNumber()));
    _itemFrame->touchable = data()["owned"].truthy();
    // This comes after `showItem`, so that the lock replaces the picture just set.
    if (!_itemFrame->touchable) _itemFrame->setSource(uiTexture("lock"));

    if (const auto hero = data().record<Hero>()) {
        _itemFrame->setIsHero(true);
        _itemFrame->setType(hero->heroType);
    }
}

} // namespace kordane
