/*
 * Lays out one row from top to bottom. The shade is made first, without a size, to lie behind the
 * rest, and is stretched over the row once the height of the text is known.
 */
#include "module/userInfo/views/VipInfoItem.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/badge/VipBtn.h"

namespace kordane {

VipInfoItem::VipInfoItem(const Vip& data)
    : _shade(add<Quad>(0, 0, 0x704008)), _highlight(addAt<Image>({10, 10}, uiTexture("viptbg"), 170, 54)) {
    addAt<Image>({48, 14}, vipPicture(data.level));
    addAt<Image>({21, 64}, uiTexture("line1"), 538, 10);

    TextStyle style = descStyle(26);
    style.autoSize = AutoSize::Height;
    const auto descT = addAt<TextField>({21, 78}, 538, 0, data.description, style);

    // A text that ends at 178 gives a height of 178 - 10 + 28 = 196.
    setSize(580, descT->bounds().bottom() - _highlight->y + 28);
    _shade->setSize(size());
    _shade->alpha = 0.25;
    setIsCurrent(false);
}

} // namespace kordane
