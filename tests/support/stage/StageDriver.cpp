/*
 * Turns simulated input into Display touches or Device events, each followed by a played frame, so
 * the effect can be checked as soon as the call returns. Looking goes the other way: visibleNodes
 * flattens both stages into one list in drawing order, and the text, picture and name lookups
 * filter it. Tapping by text or picture joins the two, sending the centre of a matched area down
 * the touch path. The constructor fills the scope with a manual clock, recording audio and a
 * problem log, which the destructor checks at the end.
 */
#include "support/stage/StageDriver.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Window.h"
#include "platform/display/Image.h"
#include "platform/display/PictureLoader.h"
#include "platform/text/TextField.h"

// The graphics driver keeps what it sets up in its globals. Unloaded, it would leave all that looking like our leaks.
extern "C" int dlclose(void* /*library*/) {
    // Zero is dlclose's success value, so callers carry on as if the library had been unloaded.
    return 0;
}

namespace kordane {
namespace {

using Sight = StageDriver::Sight;

/// `matrix` and `clip` lead to, and are given in, the game stage's coordinates.
void collectVisible(const Ref<Node>& node, Matrix matrix, Rect clip, std::vector<Sight>& sights) {
    // Returning here drops the whole subtree, so a child of a hidden or fully transparent node is
    // never listed.
    if (!node->visible || node->alpha <= 0) return;
    matrix = matrix * node->matrix();
    // The clip rectangle is in the node's own coordinates, so the node's matrix must be multiplied
    // in first. Both values are copies, so narrowing them here affects descendants but not
    // siblings.
    if (node->clipRect) clip = clip.intersection(matrix.apply(*node->clipRect));

    const auto* field = dynamic_cast<const TextField*>(node.get());
    const Rect area = matrix.apply(field ? field->textBounds() : node->localBounds()).intersection(clip);
    // Parents go in before their children, and later entries count as lying on top. A node with an
    // empty area is left out, but its children are still visited, as they may show by themselves.
    if (!area.empty()) sights.push_back({node->name, area, node});
    for (const auto& child : node->children()) collectVisible(child, matrix, clip, sights);
}

std::vector<std::string> namesOf(const std::vector<Sight>& sights) {
    std::vector<std::string> names;
    names.reserve(sights.size());
    for (const Sight& sight : sights) names.push_back(sight.what);
    return names;
}

Matrix stageToGame(const Stage& stage) {
    // Read from right to left: the stage's coordinates go to the screen, then from the screen into
    // the game stage.
    return Stage::game().toScreen().inverse() * stage.toScreen();
}

void touchAt(int finger, TouchPhase phase, Point point) {
    Display::ins().touch(finger, phase, Stage::game().toScreen().apply(point));
}

} // namespace

// Stands in for the audio output: playing only records names, which takeSounds and music read
// back.
class StageDriver::Ears : public Audio {
public:
    std::shared_ptr<void> load(const std::string& file) override {
        // A file that cannot be opened yields null without reaching the base loader.
        return std::ifstream(file) ? Audio::load(file) : nullptr;
    }
    void play(const Sound& sound) override { sounds.push_back(sound.name); }
    void playMusic(const Sound& sound, int /*loops*/) override { tune = sound.name; }
    void stopMusic() override { tune.clear(); }

    std::vector<std::string> sounds;
    std::string tune;
};

// The scope member is declared before the two pointers, so it already exists when their
// initialisers install into it.
StageDriver::StageDriver(Size screen, int64_t startMs)
    : _clock(&Scope::install<Clock, ManualClock>(startMs)), _ears(&Scope::install<Audio, Ears>()) {
    Scope::install<ProblemLog>();
    Scope::install<Random>(1);
    Scope::install<PictureLoader>(PictureLoader::Decoding::WhenDrawn);
    Scope::install<Display>(screen);
}

StageDriver::~StageDriver() {
    // The body runs before the members are destroyed, so the log is still in the scope here.
    // Problems taken earlier are gone from it and no longer count.
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

void StageDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the hook and the frame, so both see the new time.
        _clock->advanceMs(FRAME.count() * 1000);
        beforeFrame();
        Display::ins().advance(FRAME);
    }
}

void StageDriver::wait(Seconds time) {
    // Rounding absorbs floating-point error: 0.5 s over 1/60 s may come out just below 30, and
    // truncation would lose a frame.
    step(static_cast<int>(std::lround(time / FRAME)));
}

bool StageDriver::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the limit, so it is checked once even with a zero limit, and
    // once more after the last frame.
    for (Seconds waited{}; !condition(); waited += FRAME) {
        if (waited >= limit) return false;
        step();
    }
    return true;
}

void StageDriver::skip(Seconds time) {
    // Only the clock leaps; the display still advances by a single FRAME in the step below.
    _clock->advanceMs(time.count() * 1000);
    step();
}

void StageDriver::press(Point point, int finger) {
    touchAt(finger, TouchPhase::Began, point);
    step();
}

void StageDriver::moveTo(Point point, int finger) {
    touchAt(finger, TouchPhase::Moved, point);
    step();
}

void StageDriver::release(Point point, int finger) {
    touchAt(finger, TouchPhase::Ended, point);
    step();
}

void StageDriver::tap(Point point) {
    press(point);
    release(point);
}

void StageDriver::tap(const Node& node) {
    ASSERT_NE(node.stage(), nullptr) << "the node to tap is on no stage";
    // Uses the centre of the node's full bounds, whether or not that point is visible, unlike the
    // clipped areas used by tapText and tapPicture.
    tap(stageToGame(*node.stage()).apply(node.stageBounds().centre()));
}

void StageDriver::tapText(const std::string& text) {
    tapTopmost(textSights(), text);
}

void StageDriver::tapPicture(const std::string& name) {
    tapTopmost(pictureSights(), name);
}

void StageDriver::drag(Point from, Point to) {
    constexpr int MOVES = 12;
    constexpr int RESTING_FRAMES = 18;
    press(from);
    // The factor 1.0 keeps the division from being done in integers, where 1 / 12 is 0. From x = 0
    // to 120 the moves land on 10, 20 and so on to 120, so the finger is already at its goal when
    // it rests.
    for (int i = 1; i <= MOVES; ++i) moveTo(from + (to - from) * (1.0 * i / MOVES));
    step(RESTING_FRAMES);
    release(to);
}

void StageDriver::wheel(Point point, double notches) {
    Display::ins().wheel(Stage::game().toScreen().apply(point), notches);
    step();
}

void StageDriver::type(const std::string& text) {
    Device::ins().dispatch(Device::TEXT_TYPED, text);
    step();
}

void StageDriver::key(EditKey key) {
    Device::ins().dispatch(Device::EDIT_KEY, key);
    step();
}

void StageDriver::backKey() {
    Device::ins().dispatch(Device::BACK_KEY);
    step();
}

std::vector<Sight> StageDriver::textSights() const {
    std::vector<Sight> sights;
    for (Sight& sight : visibleNodes()) {
        if (const auto* field = dynamic_cast<const TextField*>(sight.node.get())) {
            // The sight from visibleNodes carries the node's name; here the shown text takes its
            // place, so matching is by what is read.
            sights.push_back({field->text(), sight.area, std::move(sight.node)});
        }
    }
    return sights;
}

std::vector<Sight> StageDriver::pictureSights() const {
    std::vector<Sight> sights;
    for (Sight& sight : visibleNodes()) {
        // Images without a texture are skipped, since they have no picture name to report.
        if (const auto* image = dynamic_cast<const Image*>(sight.node.get()); image && image->texture()) {
            sights.push_back({image->texture().name, sight.area, std::move(sight.node)});
        }
    }
    return sights;
}

std::vector<std::string> StageDriver::texts() const {
    return namesOf(textSights());
}

std::vector<std::string> StageDriver::pictures() const {
    return namesOf(pictureSights());
}

std::string StageDriver::describe() const {
    return fmt::format("the player sees: {}", fmt::join(texts(), " | "));
}

bool StageDriver::sees(const std::string& part) const {
    // A substring is enough here, while tapText wants the whole text: "Gold" is seen in "Gold: 50"
    // but cannot be tapped by that word alone.
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

bool StageDriver::seesPicture(const std::string& name) const {
    return std::ranges::count(pictures(), name) > 0;
}

Ref<Node> StageDriver::named(const std::string& name) const {
    const std::vector<Sight> sights = visibleNodes();
    // Searching backwards finds the last drawn node of that name, which is the topmost.
    const auto found = std::ranges::find(sights.rbegin(), sights.rend(), name, &Sight::what);
    return found == sights.rend() ? nullptr : found->node;
}

std::vector<std::string> StageDriver::takeSounds() {
    // The exchange leaves an empty list behind, so each sound is reported once.
    return std::exchange(_ears->sounds, {});
}

std::string StageDriver::music() const {
    return _ears->tune;
}

std::vector<std::string> StageDriver::takeProblems() {
    return std::exchange(Scope::get<ProblemLog>().lines, {});
}

Bitmap StageDriver::screenshot() {
    // Draws the current state without a step, so taking a picture moves neither the clock nor the
    // display.
    window().render();
    return window().renderer().readPixels();
}

void StageDriver::saveScreenshot(const std::string& path) {
    EXPECT_TRUE(screenshot().savePng(path)) << "cannot write " << path;
}

Window& StageDriver::window() {
    if (!_window) _window = std::make_unique<Window>("test", true);
    return *_window;
}

std::vector<Sight> StageDriver::visibleNodes() const {
    std::vector<Sight> sights;
    // The native stage comes second, so its nodes count as above those of the game stage. Each
    // stage's bounds are the first clip, which drops whatever lies wholly outside.
    for (Stage* stage : {&Stage::game(), &Stage::native()}) {
        const Matrix matrix = stageToGame(*stage);
        collectVisible(stage->shared_from_this(), matrix, matrix.apply(stage->localBounds()), sights);
    }
    return sights;
}

void StageDriver::tapTopmost(const std::vector<Sight>& sights, const std::string& what) {
    const auto found =
        std::find_if(sights.rbegin(), sights.rend(), [&](const Sight& sight) { return sight.what == what; });
    ASSERT_NE(found, sights.rend()) << what << " is not among " << fmt::format("{}", fmt::join(namesOf(sights), " | "));
    // The area is already clipped, so its centre lies in the part left showing. The touch still
    // goes through the display, so a node lying over that point may take it instead.
    tap(found->area.centre());
}

} // namespace kordane
