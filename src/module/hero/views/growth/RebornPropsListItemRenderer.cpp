/*
 * Draws one need of a rebirth as a framed icon, a name and a "held/needed" count. Each
 * commitData() looks up the item row and the player's stock afresh, and _isHero decides how that
 * stock is counted.
 */
#include "module/hero/views/growth/RebornPropsListItemRenderer.h"

#include <string>

#include "component/assets/TextfieldFactory.h"
#include "component/detail/CardBlock.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/ItemLookup.h"
#include "platform/text/TextStyle.h"

namespace kordane {

RebornPropsListItemRenderer::RebornPropsListItemRenderer(bool isHero)
    : ItemRenderer(117, 117),
      _isHero(isHero),
      _itemFrame(addAt<ItemFrame>({4, 2})),
      _nameT(addChild(TextfieldFactory::createDescT("", 117, 28, 24), {0, 112})),
      _countT(addAt<TextField>({0, 138}, 117, 36, "", TextStyle{.font = "MSYahei", .size = 32})) {}

void RebornPropsListItemRenderer::commitData() {
    const BornItem& need = *data();
    const auto item = DicManager::ins().getItem(need.itemId);
    const GameModel& model = GameModel::ins();
    // Heroes count only at the stage named by the item row, or at stage 0 if there is no row.
    // Props are counted by id alone.
    const int held = _isHero ? model.getHeroCountByItemIdAndStage(need.itemId, item ? item->stage : 0)
                             : model.getPropsCountByItemId(need.itemId);

    _itemFrame->showItem(item);
    // The star comes from the item row, so this step is skipped without one.
    if (_isHero && item) _itemFrame->showHero(need.itemId, item->star);
    _nameT->setText(itemName(need.itemId));
    _countT->setText(std::to_string(held) + "/" + std::to_string(need.needCount));
    // Holding exactly the needed number is enough: 3/3 takes TEXT_ENOUGH and 2/3 takes
    // TEXT_LACKING.
    _countT->setColor(held < need.needCount ? TEXT_LACKING : TEXT_ENOUGH);
}

} // namespace kordane
