/*
 * Takes the player from the hero strip to the camp, through the choice of a material hero and on
 * to the upgrade. enterStep covers the way to the camp, and the events of initEvent move the hint
 * from panel to panel. Both HERO_UPDATED and a failed call that turns out to have worked end in
 * conclude, where a tap saves the step and returns home.
 */
#include "module/guide/controller/steps/Step5Action.h"

#include "component/base/Navigation.h"
#include "module/guide/controller/steps/Lessons.h"

namespace kordane {

namespace {

constexpr std::string_view UPGRADE_CALL = "heroClient.compoundHero";

size_t heroCount() {
    return GameModel::ins().getAllHeros().size();
}

} // namespace

void Step5Action::initEvent() {
    on(GuideEvent::SHOW_HEROS, [this] {
        show({.hole = Rect{461, 433, 140, 60}, .arrow = {{{458, 464}, Right}}, .speech = say(230, "stp5d3")});
    });
    on(GuideEvent::SHOW_CHOOSE_HERO_PANEL, [this] {
        show({.hole = Rect{26, 159, 589, 146}, .arrow = {{{525, 235}, Right}}, .speech = say(300, "stp5d4")});
    });
    on(GuideEvent::SELECT_METERIAL_HERO, [this] {
        show({.hole = Rect{240, 793, 169, 65}, .arrow = {{{241, 820}, Right}}});
    });
    on(GuideEvent::M_HERO_SELECT_DONE, [this] { pointAtUpgrade(); });
    on(GuideEvent::HERO_UPDATED, [this] { conclude(); });
}

void Step5Action::pointAtUpgrade() {
    show({.hole = Rect{252, 786, 138, 64}, .arrow = {{{250, 818}, Right}}});
    // The panel would offer again the material that the server may have eaten already.
    const size_t heldBefore = heroCount();
    // The count is taken before the player can press the button. With 3 heroes then, 2 afterwards
    // mean that the material was eaten and the upgrade done; still 3 lead back to pointAtUpgrade,
    // which counts afresh.
    onCallFailed(UPGRADE_CALL, [this, heldBefore] {
        awaitOutcome(
            Holding::HEROES, [heldBefore] { return heroCount() < heldBefore; }, [this] { conclude(); },
            [this] { pointAtUpgrade(); });
    });
}

void Step5Action::conclude() {
    show({.speech = say(380, "stp5d5")});
    awaitTap([this] {
        show({});
        saveStep();
        changeScreen(ScreenConst::SCREEN_HOME);
        EventBus::ins().dispatch(GuideEvent::CLOSE_SELF);
    });
}

void Step5Action::enterStep() {
    // Earlier runs have eaten the material.
    if (GameModel::ins().getRestHeros().empty()) return saveStep();

    // The hole below has a fixed place, so the order of the heroes decides which of them it
    // frames.
    sortHerosByStar();
    show({.hole = Rect{80, 481, 111, 111}, .arrow = {{{189, 534}, Left}}, .speech = say(180, "stp5d1")});
    awaitScreen(ScreenConst::SCREEN_HERO_CAMP, [this] {
        show({.hole = Rect{175, 48, 171, 58}, .arrow = {{{345, 76}, Left}}, .speech = say(120, "stp5d2")});
    });
}

} // namespace kordane
