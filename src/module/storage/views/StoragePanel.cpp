/*
 * Builds its whole content in the constructor from the packs held in GameModel: a hint on top, and
 * below it either the rows or a text for an empty storage.
 */
#include "module/storage/views/StoragePanel.h"

#include "component/list/ItemList.h"
#include "foundation/model/GameModel.h"
#include "module/storage/views/PackListItemRenderer.h"

namespace kordane {

StoragePanel::StoragePanel() {
    setTitle("pack");
    addChild(TextfieldFactory::createDescT("材料用于3、4、5星忍者满级之后重生用！", 586), {28, 74});

    const RefList<UserPack>& packs = GameModel::ins().packList;
    if (packs.empty()) {
        addChild(TextfieldFactory::createDescT("暂时没有物品,去影之路碰碰运气吧", 586), {28, 420});
    } else {
        addAt<ItemList<PackListItemRenderer>>({28, 126}, 592, 728)->setData(packs);
    }
}

} // namespace kordane
