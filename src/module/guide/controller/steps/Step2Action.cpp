/*
 * Leads from the home to the line-up, has one hero chosen there and saves the step. enterStep
 * shows the first hint and waits for the camp screen; from then on the handlers of initEvent carry
 * the lesson. The opened chooser moves the hint to its first row, and a selection clears the hint
 * and holds saveStep back until the line-up is saved.
 */
#include "module/guide/controller/steps/Step2Action.h"

#include "foundation/consts/GameConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/DicManager.h"
#include "module/guide/controller/steps/Lessons.h"
#include "module/guide/views/GuideMarks.h"
#include "platform/text/Markup.h"

namespace kordane {

namespace {

std::string starterName() {
    GameModel& model = GameModel::ins();
    Ref<Hero> starter = model.firstHero;
    // With firstHero unset, the first owned hero is looked up by its heroId; if that gives none
    // either, the text under "hero" fills the speech.
    if (!starter && !model.getAllHeros().empty())
        starter = DicManager::ins().getHero(model.getAllHeros().front()->heroId);
    return starter ? starter->name : GUtil::text("hero");
}

} // namespace

void Step2Action::initEvent() {
    on(GuideEvent::SHOW_CHOOSE_HERO, [this] { show(FIRST_CHOOSER_ROW); });
    on(GameEvent::EMBATTLE_HERO_SELECTED, [this] {
        show({});
        awaitLineUpSaved([this] { saveStep(); });
    });
}

void Step2Action::enterStep() {
    // An earlier run has placed the only hero.
    if (GameModel::ins().getRestHeros().empty()) return saveStep();

    show({.hole = Rect{491, 204, 124, 50},
          .arrow = {{{494, 233}, Right}},
          .speech = say(330, "stp2d1", escapeMarkup(GameModel::ins().userBase()->name), escapeMarkup(starterName()))});
    awaitScreen(ScreenConst::SCREEN_HERO_CAMP, [this] {
        show({.hole = Rect{325, 465, 131, 172}, .arrow = {{{386, 477}, Down}}, .speech = say(650, "stp2d2")});
        marks().addAt<BlinkingFrame>({328, 466});
    });
}

} // namespace kordane
