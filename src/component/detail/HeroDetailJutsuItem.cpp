/*
 * Builds one jutsu row with empty fields, then fills all of them on each showJutsu() call, so a
 * row can be reused without leftovers from the last jutsu.
 */
#include "component/detail/HeroDetailJutsuItem.h"

#include <array>
#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/detail/CardBlock.h"
#include "foundation/consts/JutsuTypeConst.h"
#include "foundation/utils/GUtil.h"
#include "platform/display/Geometry.h"
#include "platform/text/TextStyle.h"

namespace kordane {

HeroDetailJutsuItem::HeroDetailJutsuItem() {
    add<Scale9Image>(uiTexture("panelInsideBg"), 585, 88);
    _icon = addAt<Image>({12, 7});
    _typeT = addAt<TextField>({52, 8}, 110, 32, "", descStyle(24));
    _nameT = addAt<TextField>({168, 8}, 250, 32, "", accentedStyle(25));
    _levelT = addAt<TextField>({420, 8}, 150, 32, "", accentedStyle(22, HAlign::Right));
    _descT = addAt<TextField>({16, 41}, 554, 42, "", descStyle(21));
}

// A null jutsu still shows its kind and icon, with "无" for a name and no level or description.
void HeroDetailJutsuItem::showJutsu(const Ref<Jutsu>& jutsu, int type, int tlevel, const std::string& jname,
                                    std::optional<int> clevel) {
    constexpr Color LOCKED_NAME = 0x666666;
    constexpr std::array<std::pair<const char*, const char*>, 3> KINDS{
        {{"initiative", "mJIcon"}, {"passive", "pJicon"}, {"leadj", "lJIcon"}}};
    // KINDS is in the order of the type codes, counted from INITIATIVE. A type outside the three
    // makes at() throw, a lower one too, since the cast turns a negative index into a huge one.
    const auto& [key, icon] = KINDS.at(static_cast<size_t>(type - JutsuTypeConst::INITIATIVE));
    _typeT->setText(GUtil::text(key));
    _icon->setTexture(uiTexture(icon));

    // Level 12 against an unlock level of 20 is locked: grey name, red level. At 20 it is
    // unlocked, and with no hero level nothing counts as locked and the level is green.
    const bool locked = jutsu && clevel && *clevel < tlevel;
    _nameT->setText(jutsu ? jname : "无");
    _nameT->setColor(locked ? LOCKED_NAME : TEXT_BROWN);
    _levelT->setText(jutsu && tlevel > 0 ? GUtil::text("efLv", tlevel) : "");
    _levelT->setColor(!clevel ? TEXT_ENOUGH : locked ? TEXT_LACKING : TEXT_CYAN);
    _descT->setText(jutsu ? jutsu->jutsuDescription : "");
}

} // namespace kordane
