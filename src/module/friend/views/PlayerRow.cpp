/*
 * Fills a row from its player: the constructor sets what all players share, commitData what
 * differs from one to the next.
 */
#include "module/friend/views/PlayerRow.h"

namespace kordane {

PlayerRow::PlayerRow() {
    _itemFrame->touchable = false;
    _starT->setText(GUtil::text("star") + ":");
}

void PlayerRow::commitData() {
    const int star = toInt(data()->star);
    _nameLabel->setText(data()->name);
    _levelT->setText(GUtil::text("level") + ": Lv" + std::to_string(data()->level));
    _itemFrame->showHero(data()->heroId, star);
    setStar(star);
}

} // namespace kordane
