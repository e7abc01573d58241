/*
 * Lays two tiles over a dark mask, the opponent above and the player below. Half a second after
 * showReplace they change places, and from that moment a touch ends the scene, even in mid-flight.
 */
#include "module/pvp/views/RankUpMask.h"

#include <utility>

#include "component/hint/MaskSprite.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

constexpr Point UPPER_PLACE{200, 250};
constexpr Point LOWER_PLACE{200, 580};
// Further left than UPPER_PLACE because the tile grows to 1.2: its 300 become 360 and the pivot's
// 30 become 36, so it spans 144 to 504, about the same middle as 170 to 470 before.
constexpr Point WINNER_PLACE{180, 250};
/// The places are those of a tile's picture and texts; this centres the whole tile on the stage.
constexpr double TILE_SHIFT = 30;

} // namespace

RankUpMask::RankUpMask(Ref<PvpDTO> self, Ref<PvpDTO> opponent) {
    add<MaskSprite>()->setSize({0, 0, 1, 1}, 0.9);
    _opponentTile = addAt<PvpHeroItem>(UPPER_PLACE);
    _ownTile = addAt<PvpHeroItem>(LOWER_PLACE);
    _opponentTile->pivotX = _ownTile->pivotX = TILE_SHIFT;
    _opponentTile->showInfo(std::move(opponent));
    _ownTile->showInfo(std::move(self));
}

void RankUpMask::showReplace() {
    delayCall(*this, 0.5s, [this] {
        tween(*_ownTile, 0.6s).delay(0.3s).moveTo(WINNER_PLACE).to(Prop::Scale, 1.2).ease(Ease::BackOut);
        tween(*_opponentTile, 1s).to(Prop::Y, LOWER_PLACE.y);
        listen(*this, TOUCH, [this] { leave(); });
    });
}

void RankUpMask::leave() {
    // Has to come before the fade, which it would otherwise cancel too; it also stops the tiles'
    // tweens before they are taken away.
    cancelAll();
    _ownTile->removeFromParent();
    _opponentTile->removeFromParent();
    tween(*this, 0.4s).to(Prop::Alpha, 0.2).then([this] { removeFromParent(); });
}

} // namespace kordane
