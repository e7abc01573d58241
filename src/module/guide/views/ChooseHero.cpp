/*
 * Shows the starters as figures on three stands, the chosen one large in the middle, with a plate
 * that describes it. A touch on a side figure makes choose trade the two places, turn the plate to
 * the new page and update currentId. The figures, the pages and STARTERS share one index, which is
 * also what currentId holds for the owner to read along with confirmBtn.
 */
#include "module/guide/views/ChooseHero.h"

#include <numbers>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "module/guide/views/ClipPicture.h"
#include "platform/tween/Tween.h"

namespace kordane {

namespace {

std::string figureName(size_t index) {
    return "h" + std::to_string(index);
}

} // namespace

ChooseHero::ChooseHero() {
    // The first stand is the show spot only until the first choice swaps the entries, so it is
    // read here once. The rays and the frame stay there while the figures change.
    const Point showSpot = _stands.front().centre;
    tween(*addAt<ClipPicture>(showSpot, "rays", 1.25), 40s)
        .to(Prop::Rotation, 2 * std::numbers::pi)
        .ease(Ease::Linear)
        .repeat(FOREVER);
    addAt<ClipPicture>({320, 78}, "words-choose");

    _stageFloor = add();
    for (size_t i = 0; i < STARTERS.size(); ++i) addFigure(i);
    _figures.front()->bringToFront();
    _selectedFrame = addAt<ClipPicture>(showSpot, "starter-frame");
    addDescription();

    confirmBtn = add<ThumbButton>("就选这位");
    addAt<TextField>({0, 806}, 640, 40, "轻触两侧的忍者，看看其他同伴", outlinedStyle(24, HAlign::Centre, 0xD8D2EE));
    tween(*this, 0.4s).from(Prop::Alpha, 0);
}

void ChooseHero::addFigure(size_t index) {
    // Narrower than the picture, whose empty corners would take the touches meant for a neighbour.
    const auto figure = _stageFloor->addAt<Box>(_stands[index].centre, 290, 384);
    figure->name = figureName(index);
    figure->centrePivot();
    figure->setScale(_stands[index].scale);
    // Half of 290 by 384, so the picture sits in the middle of its touch box.
    figure->addAt<ClipPicture>({145, 192}, STARTERS[index].figure);
    listen(*figure, TOUCH, [this, index](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && index != currentId) choose(index);
    });
    _figures.push_back(figure);
}

void ChooseHero::addDescription() {
    const auto plate = addAt<Scale9Image>({70, 540}, uiTexture("herohlistBg"), 500, 156);
    _desc = plate->add<Clip>(static_cast<int>(STARTERS.size()));
    for (size_t i = 0; i < STARTERS.size(); ++i) {
        // Frames count from 1 while starters count from 0: starter 0 gets frame 1 under the label
        // "h0". Each page is tracked for its own frame alone, so one shows at a time.
        const int frame = static_cast<int>(i) + 1;
        const auto page = _desc->add();
        page->addAt<TextField>({90, 12}, 150, 56, STARTERS[i].name, titleStyle(46, 0xFFE9A8));
        page->addAt<TextField>({250, 20}, 200, 44, STARTERS[i].role,
                               outlinedStyle(28, HAlign::Left, STARTERS[i].colour));
        page->addAt<TextField>({20, 68}, 460, 76, STARTERS[i].tale, rowStyle(24, HAlign::Centre));
        _desc->track(page, frame, frame);
        _desc->label(figureName(i), frame);
    }
}

void ChooseHero::choose(size_t index) {
    const auto move = [this](size_t moved, Seconds duration) -> Tween& {
        // A quick second touch can catch a figure still on its way; the old movement must not pull
        // against the new one.
        killTweens(*_figures[moved]);
        return tween(*_figures[moved], duration).moveTo(_stands[moved].centre).to(Prop::Scale, _stands[moved].scale);
    };
    // _stands is indexed by figure, and the swap must come before the moves, which read their
    // targets from it. Touching figure 2 first gives it the show spot and sends 0 to the right;
    // touching 1 next sends 2 to the left, where 1 stood.
    std::swap(_stands[index], _stands[currentId]);
    move(currentId, 0.5s);
    // The frame is hidden below for the length of the move and returns once the chosen figure has
    // arrived.
    move(index, 0.4s).then(owned([this] { _selectedFrame->visible = true; }));

    currentId = index;
    _selectedFrame->visible = false;
    _figures[index]->bringToFront();
    _desc->gotoAndStop(figureName(index));
    SoundManager::playSound("click");
}

} // namespace kordane
