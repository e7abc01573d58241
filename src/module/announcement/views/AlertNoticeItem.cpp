#include "module/announcement/views/AlertNoticeItem.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "platform/display/Image.h"

namespace kordane {

AlertNoticeItem::AlertNoticeItem(const AlertNotice& notice) {
    touchable = false;
    const auto ribbon = addAt<Image>({67, 0}, uiTexture("viptbg"));
    ribbon->scaleX = 3.5;
    ribbon->scaleY = 1.69;
    // The title keeps between the ribbon's notched ends.
    const auto title = addChild(TextfieldFactory::createNameT(notice.title, 342, 40), {104, 13});
    title->setStyle(title->style().inOneLine());
    title->setColor(0xFFF4DA);
    addAt<Label>({1, 78}, notice.time, TextStyle{.color = 0xFF0000});

    // An entry without a time leaves no empty line for it.
    const double contentTop = notice.time.empty() ? 78 : 130;
    const auto content = addAt<RichText>({1, contentTop}, 570, escapeMarkup(notice.content), descStyle());
    addAt<Image>({35, content->bounds().bottom() + 14}, uiTexture("line1"))->setWidth(492);
}

} // namespace kordane
