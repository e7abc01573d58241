/*
 * Shows all the player's heroes in a sortable list under a banner that advertises feeding. The
 * frame opens with an empty list, fills it from the model after a short delay and fills it again
 * whenever the heroes change. Both paths run the same `showAll`, which asks the model anew each
 * time.
 */
#include "module/hero/views/camp/HeroFrame.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/list/ListToolbar.h"
#include "component/list/SortFilterList.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "module/hero/views/rows/HeroListItemRenderer.h"
#include "platform/display/Box.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/text/TextField.h"

namespace kordane {

namespace {

/// Its height puts the first row's button where the guide points.
Ref<Box> feedingBanner() {
    const auto banner = make<Scale9Image>(uiTexture("herohlistBg"), 586, 169);
    const auto addCard = [&banner](const char* picture, Point centre, double scale, double rotation) {
        const auto card = banner->addAt<Image>(centre, uiTexture(picture));
        card->centrePivot();
        card->setScale(scale);
        card->rotation = rotation;
    };
    addCard("lowHeroIcon", {72, 92}, 0.48, -0.22);
    addCard("midHeroIcon", {196, 92}, 0.48, 0.22);
    // Added last so that it lies over the other two. Its x of 134 is midway between 72 and 196,
    // and the side cards tilt by the same amount in opposite directions.
    addCard("highHeroIcon", {134, 84}, 0.62, 0);
    banner->addAt<TextField>({268, 24}, 296, 120, GUtil::text("heroPDesc"), titleStyle(30, 0xFFE9A8));
    return banner;
}

} // namespace

HeroFrame::HeroFrame() {
    auto& list =
        *addAt<SortFilterList<HeroListItemRenderer>>({28, 142}, 658, ListTools{.order = SortOrder{}}, feedingBanner());
    // The reference to the list stays good because the list is a child of this frame, which also
    // holds the timer and the listener. If the heroes change within the first 0.4 s, the rows
    // appear early and the timer merely sets them again.
    const auto showAll = [&list] { list.shareSource(GameModel::ins().getAllHeros()); };
    // The rows wait for the page to slide in.
    delayCall(*this, 0.4s, showAll);
    listen(EventBus::ins(), GameEvent::ALL_HEROS_CHANGED, showAll);
}

} // namespace kordane
