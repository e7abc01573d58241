#pragma once

#include "component/frame/FrameTextures.h"
#include "platform/display/Image.h"

namespace kordane {

/// The border of a big card, 287 by 340: rarity colour, stage overlay and badge, and type icon.
class CardFrame : public Node {
public:
    CardFrame() { setColor(1); }

    void setColor(int color) { _frame->setTexture(uiTexture(rarityColour(color) + "HeroCardFrame")); }
    void setHeroType(int heroType) { _heroTypeIcon->setTexture(heroTypeIcon(heroType)); }

    void setStage(int stage) {
        _heroStageFrame->setTexture(stageTexture(stage, "card_sliver", "card_gold"));
        _stageImg->setTexture(stageTexture(stage, "stg2", "stg3"));
    }

private:
    Ref<Scale9Image> _frame = add<Scale9Image>();
    Ref<Image> _heroStageFrame = add<Image>();
    Ref<Image> _stageImg = addAt<Image>({2, 0});
    Ref<Image> _heroTypeIcon = addAt<Image>({218, 268});
};

} // namespace kordane
