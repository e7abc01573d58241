/*
 * Picks one of two figures at random for each dialog and sizes the bubble to the text.
 */
#include "component/hint/GuideNPC.h"

#include <vector>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/ArrayUtil.h"

namespace kordane {

GuideNPC::GuideNPC()
    : _figure(add<Image>()),
      _bubble(addAt<Scale9Image>({185, 15}, uiTexture("bossDialogBg"), 428, 140)),
      _text(addAt<RichText>({215, 35}, 330, "", descStyle(24))) {
    touchable = false;
}

void GuideNPC::showDialog(const std::string& markup) {
    _figure->setTexture(guideTexture(*ArrayUtil::getRandomItem(std::vector<std::string>{"npc1", "npc2"})));
    _text->setMarkup(markup);
    // Measured after the markup is set. Text 300 by 60 gives a bubble 350 by 130, since 60 + 45
    // falls below the minimum.
    _bubble->setSize(_text->textSize().width + 50, std::max(130.0, _text->textSize().height + 45));
}

} // namespace kordane
