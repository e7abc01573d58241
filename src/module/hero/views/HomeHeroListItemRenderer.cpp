/*
 * Draws one place of the strip and reports taps on it. The empty frame lies under the hero's frame
 * at the same point, so hiding the hero's frame is enough to show an empty place.
 */
#include "module/hero/views/HomeHeroListItemRenderer.h"

#include "component/assets/AssetUtil.h"
#include "foundation/consts/GameConst.h"
#include "foundation/vos/model/UserHero.h"

namespace kordane {

HomeHeroListItemRenderer::HomeHeroListItemRenderer() : ItemRenderer(120, 128) {
    constexpr Point FRAME_PLACE{4, 6};
    addAt<Image>(FRAME_PLACE, uiTexture("fightHeroItemEmptyBg"));
    _itemFrame = addAt<ItemFrame>(FRAME_PLACE);
    _mark = addAt<Image>({6, 96});

    // An empty place bubbles a null hero, which the strip's listener takes as a call for the
    // editor.
    listen(*this, TAP, [this] { bubble(TRIGGERED, data()->targetHero); });
}

void HomeHeroListItemRenderer::commitData() {
    const Ref<UserHero>& hero = data()->targetHero;
    _itemFrame->visible = _mark->visible = hero != nullptr;
    if (!hero) return;

    _itemFrame->showHero(hero->heroId, hero->star);
    const bool captain = hero->position == GameConst::CAPTAIN_POSITION;
    // The captain is tested first, so a captain in the second tile still gets the leader's icon.
    _mark->setTexture(uiTexture(captain ? "fightLeadIcon" : index() == 1 ? "fightMemberIcon" : ""));
}

} // namespace kordane
