/*
 * Fills a storage row from a UserPack: the count is the pack's own, while picture, name and
 * description are looked up by itemId.
 */
#include "module/storage/views/PackListItemRenderer.h"

#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

PackListItemRenderer::PackListItemRenderer()
    : _descT(addAt<TextField>({143, 52}, 420, 76, "", rowStyle(24))),
      _countT(addAt<TextField>({385, 10}, 178, 36, "", rowStyle(25, HAlign::Right))) {
    _starItem->visible = false;
    _itemFrame->touchable = false;
}

void PackListItemRenderer::commitData() {
    const auto item = DicManager::ins().getItem(data()->itemId);
    _itemFrame->showItem(item, 1);
    // An id without a dictionary row leaves both texts blank, and the count still shows.
    _nameLabel->setText(item ? item->name : "");
    _descT->setText(item ? item->description : "");
    _countT->setText(GUtil::text("count") + ": " + std::to_string(data()->number));
}

} // namespace kordane
