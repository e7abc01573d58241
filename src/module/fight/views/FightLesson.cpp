/*
 * Shows a lesson page by page from a fixed table: the mask with its hole, the speaker's text, then
 * the frames and pictures as children of the layer. Entering the stage shows the current page and
 * a tap moves on to the next. The tap after the last page takes the lesson off the stage and then
 * calls the callback. Mask and speaker belong to shared managers, so the removal listener clears
 * them, whatever made the lesson leave.
 */
#include "module/fight/views/FightLesson.h"

#include <vector>

#include "component/base/SelectFrame.h"
#include "component/hint/Hints.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

namespace {

struct LessonPicture {
    const char* name;
    Point corner;
    double scale = 1;
};

struct LessonPage {
    Rect hole;
    double maskAlpha;
    Point speaker;
    const char* textKey;
    std::vector<Rect> frames;
    std::vector<LessonPicture> pictures;
};

std::vector<LessonPage> pagesOf(FightLesson::Topic topic) {
    switch (topic) {
        case FightLesson::Topic::FrontLanes:
            return {
                {{33, 225, 138, 459}, 0.6, {50, 695}, "fg11", {{32, 225, 138, 459}}, {{"fg1l", {75, 195}}}},
                {{175, 225, 138, 459}, 0.6, {50, 695}, "fg12", {{176, 225, 138, 459}}, {{"fg2l", {213, 195}}}},
                {{321, 225, 138, 459}, 0.6, {30, 695}, "fg13", {{321, 225, 138, 459}}, {{"fg3l", {361, 195}}}},
                {{465, 225, 140, 459}, 0.6, {30, 695}, "fg14", {{467, 225, 138, 459}}, {{"fg4l", {504, 195}}}},
            };
        case FightLesson::Topic::Support:
            return {{{19, 55, 137, 162}, 0.6, {50, 500}, "fg21", {{19, 55, 137, 162}}, {{"fgfl", {43, 215}}}}};
        case FightLesson::Topic::BrokenLane:
            return {{{151, 15, 335, 205},
                     0.3,
                     {50, 690},
                     "fg31",
                     {{151, 15, 333, 205}, {32, 516, 139, 171}},
                     {{"attcArrow", {38, 148}, 2}, {"fg1b", {78, 389}}, {"fgfrdp", {190, 205}}, {"fglp", {354, 205}}}}};
    }
    return {};
}

} // namespace

FightLesson::FightLesson(Topic topic, Callback<> learnt) : _topic(topic), _learnt(std::move(learnt)) {
    setSize(Stage::game().size());
    listen(*this, ADDED_TO_STAGE, [this] { showPage(); });
    listen(*this, REMOVED_FROM_STAGE, [] {
        GuideMaskManager::ins().removeMask();
        NPCManager::ins().hideNPC();
    });
    listen(*this, TAP, [this](Event& event) {
        // Ends the tap's journey here, so that listeners further along its path don't act on it as
        // well.
        event.stop();
        turnPage();
    });
}

void FightLesson::showPage() {
    const LessonPage page = pagesOf(_topic)[_page];
    GuideMaskManager::ins().showMask(page.hole, page.maskAlpha);
    NPCManager::ins().showNPC(page.speaker, GUtil::text(page.textKey));

    removeChildren();
    for (const Rect& frame : page.frames) addAt<SelectFrame>({frame.x, frame.y}, frame.width, frame.height);
    for (const auto& picture : page.pictures)
        addAt<Image>(picture.corner, uiTexture(picture.name))->setScale(picture.scale);
    // Comes last, so that siblings which the two managers may have added under the same parent end
    // up behind the lesson.
    bringToFront();
}

void FightLesson::turnPage() {
    // Counts up before the test: with the four pages of FrontLanes, three taps lead from page 0 to
    // page 3, and the fourth makes the count 4 and ends the lesson.
    if (++_page < pagesOf(_topic).size()) return showPage();
    removeFromParent();
    _learnt();
}

} // namespace kordane
