/*
 * Fills one reusable frame for either a plain item or a hero. The hero path runs the item path
 * first and then switches the hero parts on, so a frame that goes from hero to item drops its type
 * and stage marks.
 */
#include "component/frame/ItemFrame.h"

#include "component/frame/FrameTextures.h"
#include "foundation/manager/DicManager.h"

namespace kordane {

ItemFrame::ItemFrame()
    : Box(SIDE, SIDE), _img(add<ImageLoader>(SIDE, SIDE)), _frameImg(add<Image>()), _heroParts(add()) {
    _heroStageFrame = _heroParts->add<Image>();
    _heroParts->addAt<Image>({73, 73}, uiTexture("typeBg"));
    _heroTypeIcon = _heroParts->addAt<Image>({73, 73}, heroTypeIcon(1));
    _heroTypeIcon->setScale(0.6);
    setIsHero(false);
    setColor(1);
}

void ItemFrame::showItem(const Ref<Item>& item, std::optional<int> star) {
    setIsHero(false);
    setSource(item ? uiTexture(item->icon) : Texture{});
    setColor(star.value_or(item ? item->star : 1));
}

void ItemFrame::showHero(Number heroId, int star) {
    const auto hero = DicManager::ins().getHero(heroId);
    const auto item = hero ? DicManager::ins().getItem(hero->itemId) : nullptr;
    showItem(item, star);
    // Without a row the frame stays as showItem left it: no picture, hero parts hidden, coloured
    // by `star`.
    if (!item) return;
    setIsHero(true);
    setType(hero->heroType);
    setStage(item->stage);
}

void ItemFrame::setColor(int color) {
    _frameImg->setTexture(uiTexture("item_" + rarityColour(color)));
}

void ItemFrame::setType(int type) {
    // A type outside 1 to 4 keeps the icon already shown.
    if (Texture icon = heroTypeIcon(type)) _heroTypeIcon->setTexture(std::move(icon));
}

void ItemFrame::setStage(int stage) {
    _heroStageFrame->setTexture(stageTexture(stage, "item_sliver", "item_gold"));
}

} // namespace kordane
