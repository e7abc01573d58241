#pragma once

#include "component/assets/AssetUtil.h"
#include "component/base/SelectFrame.h"
#include "component/frame/ItemFrame.h"
#include "foundation/consts/GameConst.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"

namespace kordane {

/// One tile of the team screen's strip.
class FightHeroListItemRenderer : public ItemRenderer<Ref<UserHero>> {
public:
    FightHeroListItemRenderer() : ItemRenderer(117, 117) { showSelection(); }

private:
    void commitData() override {
        _itemFrame->showHero(data()->heroId, data()->star);
        _leadImg->visible = data()->position == GameConst::CAPTAIN_POSITION;
    }

    void selectionChanged() override { showSelection(); }

    void showSelection() {
        _selectFrame->visible = isSelected();
        // Against the gilded frames of rare heroes, the highlight alone is easily missed.
        _itemFrame->alpha = isSelected() ? 1 : 0.6;
    }

    Ref<ItemFrame> _itemFrame = addAt<ItemFrame>({4, 4});
    Ref<SelectFrame> _selectFrame = addAt<SelectFrame>({-2, -2});
    Ref<Image> _leadImg = addAt<Image>({4, 86}, uiTexture("fightLeadIcon"));
};

} // namespace kordane
