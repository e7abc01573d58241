/*
 * Closes the guide: a tap on the farewell leads home, the campaign button leads to the campaign
 * screen, and a last hint shows the next gate.
 */
#include "module/guide/controller/steps/Step8Action.h"

#include "component/base/Navigation.h"
#include "component/hint/GuideMaskManager.h"
#include "foundation/model/GlobalVars.h"
#include "module/guide/controller/steps/Lessons.h"

namespace kordane {

void Step8Action::enterStep() {
    show({.hole = GuideMaskManager::NO_HOLE, .speech = say(350, "stp8d1"), .dimming = 0.6});
    awaitTap([this] {
        changeScreen(ScreenConst::SCREEN_HOME);
        show(CAMPAIGN_BUTTON);
        awaitScreen(ScreenConst::SCREEN_HERO_ROAD, [this] { pointAtNextGate(); });
        // Last, so that the daily-login popup opens above the mask.
        EventBus::ins().dispatch(GuideEvent::GUIDE_OVER);
    });
}

void Step8Action::pointAtNextGate() {
    show({.hole = Rect{471, 514, 142, 65}, .arrow = {{{471, 547}, Right}}, .dimming = 0.3});
    // Nothing more is asked of the player here. The hint goes by itself after 1.8 seconds, and
    // only then is the step saved and isNewGuy cleared.
    delayCall(*this, 1.8s, [this] {
        show({});
        saveStep();
        GlobalVars::ins().isNewGuy = false;
    });
}

} // namespace kordane
