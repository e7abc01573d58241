/*
 * Shows a player and the captain on offer, and lets a tap flip the mark in the player's record.
 * Since the mark lives in the record and not in the row, a row that is given another record shows
 * that one's own state. Unticking is silent; only ticking sends the event.
 */
#include "module/fight/views/PartnerListItemRenderer.h"

#include <fmt/format.h>

#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

PartnerListItemRenderer::PartnerListItemRenderer()
    // The player's name takes what the captain's name leaves of the line, up to the level.
    : _playerT(addAt<TextField>({262, 11}, 232, 36, "", rowStyle(23, HAlign::Right).inOneLine())),
      _userLevelT(addAt<TextField>({494, 11}, 72, 36, "", rowStyle(23, HAlign::Right))),
      _relationT(addAt<TextField>({400, 91}, 104, 36, "", rowStyle(23, HAlign::Right))),
      _jutsuIcons(addAt<JutsuIcons>({408, 51})),
      _check(addAt<ItemCheck>({516, 62})) {
    _starT->setText(GUtil::text("star"));
    // A tap on the box thus falls to the row, whose listener handles it.
    _check->touchable = false;
    listen(*this, TAP, [this] { toggle(); });
}

void PartnerListItemRenderer::commitData() {
    constexpr Color FRIEND_GREEN = 0x9BE08A;
    const UserDTO& partner = *data();
    const auto item = DicManager::ins().getItem(partner.heroId);
    const int star = toInt(partner.star);

    _itemFrame->showHero(partner.heroId, star);
    setStar(star);
    // A captain without a dictionary entry leaves the name blank.
    _nameLabel->setText(item ? item->name : "");
    _levelT->setText(fmt::format("{}: Lv{}", GUtil::text("level"), partner.heroLevel));
    _playerT->setText(partner.name);
    _userLevelT->setText(fmt::format("Lv{}", partner.userLevel));
    _relationT->setText(partner.isRecommended() ? "系统推荐" : "好基友");
    _relationT->setColor(partner.isRecommended() ? WHITE : FRIEND_GREEN);
    _jutsuIcons->showJutsu(DicManager::ins().getHero(partner.heroId));
    _check->setIsSelected(partner.selected);
}

void PartnerListItemRenderer::toggle() {
    // Holds the record itself, so it stays valid for the listeners even if one of them gives the
    // row new data.
    const Ref<UserDTO> partner = data();
    partner->selected = !partner->selected;
    _check->setIsSelected(partner->selected);
    if (partner->selected) bubble(CHANGE, partner);
}

} // namespace kordane
