/*
 * Builds the frame that the results of a fight share and offers two ways out of it, a replay or
 * leaving. The heights of the rating and the earnings follow from the verdict's, which the derived
 * panel chooses.
 */
#include "module/fight/views/ResultPanel.h"

#include <algorithm>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/Navigation.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

ResultPanel::ResultPanel(double verdictY, double starScale) {
    _closeBtn->visible = false;
    addAt<Scale9Image>({28, 76}, uiTexture("propDetailBg"), 585, 673);
    addAt<Scale9Image>({28, 76}, uiTexture("panelMFlower"), 585, 673);
    _verdict = addAt<Image>({MIDDLE, verdictY});

    // A verdict at 40 puts the rating at 180 and the earnings at 228.
    const double ratingY = verdictY + 140;
    addAt<TextField>({140, ratingY - 25}, 170, 50, "战斗评价:", descStyle(32, HAlign::Right));
    _stars = addAt<StarItem>({330, ratingY - StarItem::STAR_SIDE * starScale / 2}, 3);
    _stars->setScale(starScale);
    _earnings = addAt<EarningsLine>({MIDDLE, ratingY + 48});

    listen(*addAt<GreenButton>({130, CONFIRM_PLACE.y}, GUtil::text("replay")), Button::TRIGGERED,
           [this] { replayHandler(); });
}

void ResultPanel::showVerdict(const std::string& outcome, double grade) {
    // Grades outside 1 to 3 are drawn in, so a 5 shows picture 3. The pivot is set afterwards, as
    // it depends on the texture's size.
    _verdict->setTexture(uiTexture(outcome + numberText(std::clamp(grade, 1.0, 3.0))));
    _verdict->centrePivot();
    _verdict->bringToFront();
}

void ResultPanel::replayHandler() {
    EventBus::ins().dispatch(GameEvent::REPLAY_FIGHT);
    closeSelf();
}

void ResultPanel::leave(std::optional<std::string_view> screenId) {
    closeSelf();
    // The flag tells FightScreen not to go back to the earlier screen when a target is named. The
    // fight is cleared before that target opens.
    EventBus::ins().dispatch(GameEvent::EXIT_FIGHT_SCREEN, screenId.has_value());
    if (screenId) changeScreen(*screenId);
}

} // namespace kordane
