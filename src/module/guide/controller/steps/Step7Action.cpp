/*
 * Sends the player to the shop for one draw and home again, where the step is saved. HERO_BOUGHT
 * reports a draw that went through; after a failed call the heroes and souls held are compared
 * with those from before. Either way concludeDraw ends the lesson, and without a gain pointAtSlot
 * offers the draw again.
 */
#include "module/guide/controller/steps/Step7Action.h"

#include "component/base/Navigation.h"
#include "foundation/model/GameModel.h"
#include "module/guide/controller/steps/Lessons.h"

namespace kordane {

namespace {

constexpr std::string_view DRAW_CALL = "shopClient.selectedHerosAwardItem";

/// A draw brings a hero or souls.
int heroesAndSouls() {
    int held = static_cast<int>(GameModel::ins().getAllHeros().size());
    // Heroes and souls go into one sum, so a single comparison covers both kinds of prize. From 4
    // heroes and 10 souls, 14 in all, a new hero gives 15 and five souls give 19.
    for (const auto& soul : GameModel::ins().souls()) held += soul->number;
    return held;
}

} // namespace

void Step7Action::initEvent() {
    on(GuideEvent::HERO_BOUGHT, [this] { concludeDraw(); });
}

void Step7Action::enterStep() {
    show({.hole = Rect{444, 840, 92, 102}, .arrow = {{{481, 833}, Down}}, .speech = say(500, "stp7d1")});
    awaitScreen(ScreenConst::SCREEN_SHOP, [this] { pointAtSlot(); });
}

void Step7Action::pointAtSlot() {
    show({.hole = Rect{233, 307, 174, 409}, .arrow = {{{315, 639}, Down}}, .speech = say(700, "stp7d2")});
    restartIfFetchFails({"shopClient.listSelectedHerosMapV2"});
    // Drawing again would charge the player for a draw that the server may have made already.
    const int heldBefore = heroesAndSouls();
    onCallFailed(DRAW_CALL, [this, heldBefore] {
        awaitOutcome(
            Holding::HEROES | Holding::SOULS, [heldBefore] { return heroesAndSouls() > heldBefore; },
            [this] { concludeDraw(); }, [this] { pointAtSlot(); });
    });
}

void Step7Action::concludeDraw() {
    show({.speech = say(430, "stp7d3")});
    awaitTap([this] {
        changeScreen(ScreenConst::SCREEN_HOME);
        EventBus::ins().dispatch(GuideEvent::CLOSE_SELF);
        saveStep();
    });
}

} // namespace kordane
