#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <set>

#include <gtest/gtest.h>
#include <unistd.h>

#include "component/hint/MaskSprite.h"
#include "foundation/model/GameModel.h"
#include "journeys/Audit.h"
#include "journeys/Refuser.h"
#include "journeys/Spoiler.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListView.h"
#include "platform/device/Window.h"
#include "platform/display/Painter.h"

namespace kordane {
namespace {

uint32_t fromEnvironment(const char* name, uint32_t otherwise) {
    const char* text = std::getenv(name);
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : otherwise;
}

/// A player who does anything at all, and watches that the loading overlay never stays up without a call.
class Monkey : public Driver {
public:
    /// A drawn monkey's every move is drawn to the end by the graphics card, as a player's would be, so that the memory
    /// that it takes holds the card's copies of pictures and glyphs rather than pixels that wait for the card. An
    /// offscreen window never makes the card catch up with what it was given, so each move waits for it.
    Monkey(World& world, uint32_t seed, bool drawn) : Driver(world), _dice(seed), _drawn(drawn) {}

    void move() {
        const size_t roll = below(100);
        if (roll < 62)
            tap(promisingPoint());
        else if (roll < 68)
            tap(anyPoint());
        else if (roll < 76)
            drag(promisingPoint(), below(2) == 0 ? promisingPoint() : anyPoint());
        else if (roll < 79)
            tapWithTwoFingers();
        else if (roll < 82)
            backKey();
        else if (roll < 84)
            wheel(anyPoint(), static_cast<double>(below(21)) - 10);
        else if (roll < 86)
            type(WORDS[below(WORDS.size())]);
        else if (roll < 87)
            key(static_cast<EditKey>(below(8)));
        else if (roll < 88)
            goToBackground();
        else
            wait(Seconds(0.25 * static_cast<double>(below(12))));

        step(static_cast<int>(below(20)));
        if (_drawn) {
            window().render();
            window().renderer().finish();
        } else {
            Display::ins().paint(_frame, {});
        }
    }

protected:
    void beforeFrame() override {
        Driver::beforeFrame();
        // The battle keeps it up for a few frames while it loads its pictures.
        _idleLoadingFrames = seesLoading() && peer().pendingCount() == 0 ? _idleLoadingFrames + 1 : 0;
        EXPECT_NE(_idleLoadingFrames, 30) << "the overlay is still up after " << peer().calls().back().operation;
    }

private:
    static constexpr std::array WORDS{"KORDANE", "1050", "小岚", " ", "<b>&"};

    size_t below(size_t bound) { return _dice() % bound; }
    Point anyPoint() { return {static_cast<double>(below(640)), static_cast<double>(below(960))}; }

    /// Where something would probably happen: a hint's hole, or a button, row or picture that a finger can reach.
    Point promisingPoint() {
        if (const auto mask = find<MaskSprite>(); mask && mask->hole().height > 1 && below(4) != 0) {
            const Rect& hole = mask->hole();
            const Point share = anyPoint();
            return {hole.x + hole.width * share.x / 640, hole.y + hole.height * share.y / 960};
        }

        std::vector<Point> controls;
        std::vector<Point> others;
        for (const auto& box : all<Box>()) {
            const Point centre = box->stageBounds().centre();
            const Node* hit = box->touchable ? Display::ins().nodeAt(centre) : nullptr;
            if (!hit || !box->contains(*hit)) continue;
            // The ways out are always at hand, and would leave no time for anything else.
            const bool wayOut = centre.y > 860 || (centre.x > 570 && centre.y < 110);
            const bool control = dynamic_cast<Button*>(box.get()) || dynamic_cast<ListRow*>(box.get());
            (control && !wayOut ? controls : others).push_back(centre);
        }
        const auto& points = controls.empty() || below(3) == 0 ? others : controls;
        return points.empty() ? anyPoint() : points[below(points.size())];
    }

    void tapWithTwoFingers() {
        const Point first = promisingPoint();
        const Point second = promisingPoint();
        press(first, 0);
        press(second, 1);
        release(first, 0);
        release(second, 1);
    }

    void goToBackground() {
        Device::ins().dispatch(Device::DEACTIVATE);
        skip(std::chrono::minutes(below(300)));
        Device::ins().dispatch(Device::ACTIVATE);
    }

    std::mt19937 _dice;
    bool _drawn;
    DrawList _frame;
    int _idleLoadingFrames = 0;
};

/// What the process holds in memory now, for the figures of tools/measure.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The operations of the last calls, the latest last.
std::string lastCalls(const ScriptedPeer& peer) {
    const auto& calls = peer.calls();
    std::string names;
    for (size_t index = calls.size() > 6 ? calls.size() - 6 : 0; index < calls.size(); ++index)
        names += calls[index].operation + " ";
    return names;
}

struct Outing {
    const char* name;
    bool rich;
    bool spoiled; ///< answers are spoiled after the server has acted on them
    bool refused; ///< calls are turned away before they reach it
};

class MonkeyJourney : public testing::TestWithParam<std::tuple<Outing, uint32_t>> {};

TEST_P(MonkeyJourney, BreaksNothing) {
    const auto& [outing, run] = GetParam();
    const uint32_t seed = fromEnvironment("MONKEY_SEED", 1) + run;
    World world;
    const int userId = outing.rich ? world.server.addDemoPlayer() : world.server.addAccount();
    Monkey monkey(world, seed, fromEnvironment("MONKEY_DRAWN", 0) != 0);
    monkey.logIn();
    std::optional<Spoiler> spoiler;
    if (outing.spoiled) spoiler.emplace(monkey, seed);
    std::optional<Refuser> refuser;
    if (outing.refused) refuser.emplace(monkey, seed);
    // A spoiled answer is not asked again for; whatever else befalls the client, it keeps the server's books. The audit
    // watches what the refuser lets through.
    std::optional<Audit> audit;
    if (!outing.spoiled) audit.emplace(monkey, world.server, userId);
    if (refuser && audit) refuser->onLateDeed([&audit] { audit->lateDeed(); });

    // The guide's mask leaves one thing to do, which random touches find in a few hundred steps; a step that lasts
    // far longer has left the player no way on.
    constexpr uint32_t LONGEST_GUIDE_STEP = 3000;
    int guideStep = -1;
    uint32_t guideStepSince = 0;

    const uint32_t steps = fromEnvironment("MONKEY_STEPS", 600);
    // Memory is measured after this many steps, and at the end.
    const uint32_t warmUp = fromEnvironment("MONKEY_WARM_UP", 0);
    double residentAfterWarmUp = 0;
    for (uint32_t step = 0; step < steps; ++step) {
        if (step == warmUp) residentAfterWarmUp = residentMegabytes();
        if (audit) audit->beforeMove();
        monkey.move();
        if (spoiler) {
            spoiler->meddle();
            // Spoiled answers do name pictures that there are not.
            monkey.takeProblems();
        }
        if (audit && audit->isQuiet()) {
            for (const std::string& difference : audit->differences()) ADD_FAILURE() << difference;
        }
        if (const int now = GameModel::ins().guideStep(); now != guideStep) {
            guideStep = now;
            guideStepSince = step;
        } else if (audit && guideStep > 0 && step - guideStepSince > LONGEST_GUIDE_STEP) {
            ADD_FAILURE() << "the guide has held the player at step " << guideStep << " since step " << guideStepSince;
        }
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ", step " << step << " on " << Driver::screen() << " after "
                                   << lastCalls(monkey.peer())
                                   << (refuser ? "; lately " + refuser->recent() : std::string()) << ": "
                                   << monkey.describe();
    }

    const std::vector<std::string> called = monkey.peer().operations();
    std::printf("%u steps, %zu calls of %zu operations, %zu refused, %zu of them carried out, %zu late\n", steps,
                called.size(), std::set(called.begin(), called.end()).size(), refuser ? refuser->refused() : 0,
                refuser ? refuser->lost() : 0, refuser ? refuser->late() : 0);
    if (warmUp > 0 && warmUp < steps)
        std::printf("resident %.0f MB after %u steps, %.0f MB after %u\n", residentAfterWarmUp, warmUp,
                    residentMegabytes(), steps);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, MonkeyJourney,
    testing::Combine(testing::Values(Outing{"New", false, false, false}, Outing{"Rich", true, false, false},
                                     Outing{"NewSpoiled", false, true, false}, Outing{"RichSpoiled", true, true, false},
                                     Outing{"NewRefused", false, false, true},
                                     Outing{"RichRefused", true, false, true}),
                     testing::Range(0U, 2U)),
    [](const auto& run) { return std::get<0>(run.param).name + std::to_string(std::get<1>(run.param)); });

} // namespace
} // namespace kordane
