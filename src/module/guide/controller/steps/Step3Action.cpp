/*
 * Runs three lessons in a row, first hero, placement and swap, each of which looks at the line-up
 * on entry and hands on to the next when it has nothing to do. The player's own moves arrive as
 * events in initEvent, and the lesson goes on only after the line-up they changed has been saved.
 * The swap event ends the step, as does a line-up too small to swap in.
 */
#include "module/guide/controller/steps/Step3Action.h"

#include "component/base/Navigation.h"
#include "foundation/consts/GameConst.h"
#include "module/guide/controller/steps/Lessons.h"
#include "module/guide/views/GuideMarks.h"
#include "module/hero/controller/SaveEmbattleCmds.h"
#include "module/hero/model/EmbattleHelper.h"
#include "module/hero/views/lineup/PositionLegend.h"

namespace kordane {

namespace {

constexpr Rect CLOSED_HOLE{494, 213, 115, 1};
constexpr Rect FRONT_ROW{22, 234, 595, 163};

/// The free positions from 2 to 6, as many as there are resting heroes for.
std::vector<int> positionsToFill() {
    std::vector<int> positions;
    // Walks the positions upwards, so the lowest free ones are filled first. With 2 and 4 taken
    // and two heroes resting it gives 3 and 5; 6 stays free because the list has reached the
    // number of resting heroes.
    for (int position = 2; position < GameConst::PARTNER_POSITION; ++position) {
        if (!lineUpHeroAt(position) && positions.size() < GameModel::ins().getRestHeros().size())
            positions.push_back(position);
    }
    return positions;
}

void placeRestingHeros() {
    RefList<UserHero> placed;
    for (const int position : positionsToFill()) {
        // The count placed so far is the index of the next resting hero. positionsToFill runs
        // once, before the first position is written, and its cap keeps this index in range.
        placed.push_back(GameModel::ins().getRestHeros()[placed.size()]);
        placed.back()->position = position;
    }
    send<SaveEmbattleByHerosCmd>(placed);
}

} // namespace

void Step3Action::initEvent() {
    on(GuideEvent::SHOW_CHOOSE_HERO, [this] { show(FIRST_CHOOSER_ROW); });
    on(GameEvent::EMBATTLE_HERO_SELECTED, [this] {
        show({.hole = CLOSED_HOLE, .dimming = 0});
        awaitLineUpSaved([this] { offerPlacement(); });
    });
    on(GuideEvent::EMBATTLE_SWITCHED, [this] {
        show({.hole = CLOSED_HOLE});
        awaitLineUpSaved([this] { saveStep(); });
    });
}

void Step3Action::enterStep() {
    if (ScreenConst::ins().currentScreen == ScreenConst::SCREEN_HERO_CAMP) {
        show({.hole = CLOSED_HOLE, .speech = say(705, "stp3d1"), .dimming = 0.6});
    } else {
        openLineUpEditor();
        show({.hole = FRONT_ROW, .speech = say(705, "stp3d1")});
    }
    marks().add<PositionLegend>();
    awaitTap([this] { askForFirstHero(); });
}

void Step3Action::askForFirstHero() {
    if (lineUpHeroAt(1) || GameModel::ins().getRestHeros().empty()) return offerPlacement();

    show({.hole = Rect{22, 234, 131, 163}, .arrow = {{{84, 234}, Down}}, .speech = say(650, "stp3d2")});
    marks().addAt<BlinkingFrame>({22, 231});
}

void Step3Action::offerPlacement() {
    // Also the way out of the loop below: each save leads back here, until no free position has a
    // resting hero left for it.
    if (positionsToFill().empty()) return askForSwap();

    show({.hole = CLOSED_HOLE, .speech = say(650, "stp3d3"), .dimming = 0});
    awaitTap([this] {
        show({});
        placeRestingHeros();
        // A save whose answer was lost may or may not have placed them: the heroes that the server holds tell.
        awaitLineUpSaved([this] { offerPlacement(); });
    });
}

void Step3Action::askForSwap() {
    // The hand drags between positions 2 and 3, so both must hold a hero. EMBATTLE_SWITCHED then
    // ends the step.
    if (!lineUpHeroAt(2) || !lineUpHeroAt(3)) return saveStep();

    show({.hole = Rect{178, 230, 283, 162}, .speech = say(550, "stp3d4")});
    marks().add<GuideHand>(Point{250, 300}, Point{398, 300}, 1s);
    EmbattleHelper::ins().noClick = true;
}

} // namespace kordane
