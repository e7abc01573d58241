/*
 * Shows a line-up hero by id and star, with a mark on the captain. The tile is for display only
 * and takes no touches.
 */
#pragma once

#include "component/assets/AssetUtil.h"
#include "component/frame/ItemFrame.h"
#include "foundation/consts/GameConst.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/controls/List.h"

namespace kordane {

/// A line-up hero in the statistics panel.
class InfoFightHeroListItemRenderer : public ItemRenderer<Ref<UserHero>> {
public:
    InfoFightHeroListItemRenderer() : ItemRenderer(117, 117) { touchable = false; }

private:
    void commitData() override {
        _itemFrame->showHero(data()->heroId, data()->star);
        _captainMark->visible = data()->position == GameConst::CAPTAIN_POSITION;
    }

    // Members are initialised in this order, so the frame is added before the mark that is laid on
    // it.
    Ref<ItemFrame> _itemFrame = addAt<ItemFrame>({4, 0});
    Ref<Image> _captainMark = addAt<Image>({6, 87}, uiTexture("fightLeadIcon"));
};

} // namespace kordane
