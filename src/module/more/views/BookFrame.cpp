/*
 * Builds the fixed parts of a page at once, but fills the tiles only when the command for its kind
 * of row has answered. The command marks the owned rows in the dictionary before it calls back, so
 * the rows then read from the dictionary already carry the marks that the tiles show. An empty
 * tile list is what lets the page ask again.
 */
#include "module/more/views/BookFrame.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/AskWhenShown.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/utils/GUtil.h"
#include "module/more/controller/BookCmds.h"
#include "module/more/model/BookEntries.h"
#include "module/more/views/BookListItemRenderer.h"

namespace kordane {

BookFrame::BookFrame(int groupId, int equipType) {
    // Any other group is treated as equipment; `equipType` counts only there.
    const bool heroes = groupId == ItemConst::ITEM_HERO;
    add<Scale9Image>(uiTexture("panelInsideBg"), 586, 718);
    addChild(TextfieldFactory::createDescT(GUtil::text(heroes ? "heroBDesc" : "equipBDesc"), 586, 40, 26), {0, 14});

    auto& tiles = *addAt<List<amf::Value>>(
        {10, 62}, Layout{.flow = Flow::Tiled, .gap = 22, .rowGap = 18, .padding = {16, 4, 0, 8}});
    tiles.isSelectable = false;
    tiles.setItemRenderer<BookListItemRenderer>();
    tiles.setSize(568, 646);

    // The tab is kept while the handbook is open, so a page that has not come is asked for again on its next showing.
    askWhenShownUntil(
        *this, [&tiles] { return !tiles.data().empty(); },
        [this, &tiles, heroes, equipType] {
            if (heroes) {
                send<GetHeroBookCmd>(owned([&tiles] { tiles.setData(heroBookEntries(DicManager::ins().allHeros())); }));
            } else {
                // The same type goes to the server and to the filter, so the marks asked for match
                // the rows shown.
                send<GetEquipBookByIdCmd>(equipType, owned([&tiles, equipType] {
                                              tiles.setData(equipBookEntries(DicManager::ins().allEquips(), equipType));
                                          }));
            }
        });
}

} // namespace kordane
