/*
 * Draws a hero as a small card from its picture, level band and scaled-down frame. The constructor
 * builds the parts hidden, and setTargetHero() fills and shows them, or hides the card when given
 * null.
 */
#include "module/hero/views/lineup/EmbattleHeroItem.h"

#include <string>
#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/ItemLookup.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/text/TextStyle.h"

namespace kordane {

// The frame is made here but added in the body, so that it lies above the picture and the band and
// below the level text.
EmbattleHeroItem::EmbattleHeroItem() : _picture(addAt<Image>({6, 3}, Texture{}, 120, 135)), _frame(make<CardFrame>()) {
    addAt<Quad>({6, 102}, 120, 30, INK)->alpha = 0.72;
    addChild(_frame);
    _levelT = addAt<TextField>({12, 100}, 88, 32, "", rowStyle(28));
    _frame->scaleX = 0.46;
    _frame->scaleY = 0.45;
    // Touches pass through the card to the slot that holds it.
    touchable = false;
    visible = false;
}

void EmbattleHeroItem::setTargetHero(Ref<UserHero> hero) {
    _targetHero = std::move(hero);
    visible = _targetHero != nullptr;
    // With no hero the parts keep their old content, which does not show because the whole card is
    // invisible.
    if (!_targetHero) return;

    const auto row = DicManager::ins().getHero(_targetHero->heroId);
    const auto item = heroItem(_targetHero->heroId);
    // Missing dictionary rows are tolerated: the picture becomes an empty texture, the hero type 0
    // and the stage 1.
    _picture->setTexture(item ? uiTexture(item->icon) : Texture{});
    _levelT->setText("Lv" + std::to_string(_targetHero->level));
    _frame->setColor(_targetHero->star);
    _frame->setHeroType(row ? row->heroType : 0);
    _frame->setStage(item ? item->stage : 1);
}

} // namespace kordane
