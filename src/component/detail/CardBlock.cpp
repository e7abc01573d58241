/*
 * Builds the parts that stat and text blocks share, at fixed places within a width of 285.
 * Subclasses choose the heights and keep the returned fields to fill in later. Backgrounds go in
 * before what stands on them, because later children are drawn on top.
 */
#include "component/detail/CardBlock.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "platform/display/Image.h"
#include "platform/text/TextStyle.h"

namespace kordane {

namespace {

Ref<TextField> blockLine(const std::string& text, bool bold) {
    // Placed at x 14, a field 28 narrower than the block leaves 14 free on both sides.
    TextStyle style = descStyle(25);
    style.bold = bold;
    return make<TextField>(CardBlock::WIDTH - 28, 32, text, style);
}

} // namespace

CardBlock::CardBlock() : _nameT(addChild(TextfieldFactory::createDescT("", WIDTH, 42, 32, true))) {}

Ref<StarItem> CardBlock::addStars() {
    addInset(46, 44);
    return addAt<StarItem>({50, 52});
}

// Both texts are children of the plate, so they move with it; the returned one starts empty and
// awaits the number.
Ref<TextField> CardBlock::addLevel(double top) {
    const auto plate = addAt<Scale9Image>({0, top}, uiTexture("heroLvBg"), 108, 44);
    plate->addAt<TextField>({10, 4}, 38, 36, "Lv", titleStyle(28, 0xFFE9A8));
    return plate->addAt<TextField>({48, 4}, 52, 36, "", rowStyle(27, HAlign::Centre));
}

void CardBlock::addInset(double top, double insetHeight) {
    addAt<Scale9Image>({0, top}, uiTexture("propDetailBg"), WIDTH, insetHeight);
}

Ref<TextField> CardBlock::addLine(double top, const std::string& text) {
    return addChild(blockLine(text, false), {14, top});
}

void CardBlock::addHeading(double top, const std::string& text) {
    addChild(blockLine(text, true), {14, top});
}

} // namespace kordane
