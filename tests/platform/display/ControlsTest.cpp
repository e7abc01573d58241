/*
 * Works the controls as a player would, with taps, drags, flicks and the wheel, and reads back
 * positions, visible texts and the events they send. Lists get rows that show their own number, so
 * a tap tells which row lay under the finger. The tests for screens, pop-ups and drag and drop
 * look above all at what is left behind: a disposed screen must expire, a closed pop-up must let
 * touches through again, and a drag must report whether it was dropped on a target that accepted
 * it.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "platform/controls/Button.h"
#include "platform/controls/DragDrop.h"
#include "platform/controls/List.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Swatches.h"

namespace kordane {
namespace {

using testing::ElementsAre;

// A row of 200 by 90 whose right half is a button. The button's trigger bubbles the row's number,
// so a listener on the list hears it without knowing the row; the left half is free for taps that
// select.
class NumberRow : public ItemRenderer<int> {
public:
    static constexpr EventType<int> PICKED{"picked"};

    NumberRow() : ItemRenderer(200, 90), _label(add<Label>()) {
        const auto button = addAt<Button>({100, 0}, ButtonSkin{});
        button->setSize(100, 90);
        listen(*button, Button::TRIGGERED, [this] { bubble(PICKED, data()); });
    }

private:
    void commitData() override { _label->setText(std::to_string(data())); }

    Ref<Label> _label;
};

// Each item equals its index, so a text or a picked number gives the row's place in the list.
Ref<List<int>> addNumberList(const Layout& layout, Size size, size_t count) {
    auto list = Stage::game().add<List<int>>(layout);
    list->setItemRenderer<NumberRow>();
    list->setSize(size);
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    list->setData(numbers);
    return list;
}

TEST(List, ADragScrollsWithoutTappingAndRowsAreUsedAgain) {
    Swatches player;
    const auto list = addNumberList({.gap = 10}, {200, 300}, 10'000);
    std::vector<int> picked;
    list->listen(*list, NumberRow::PICKED, [&](int number) { picked.push_back(number); });

    // Rows lie 100 apart, 90 and a gap of 10. The finger travels 212, so y 50 then falls at about
    // 262, in row 2 (200 to 290), and y 150 at about 362, in row 3. At x 150 the tap meets the
    // button, at x 50 the bare row.
    player.drag({150, 250}, {150, 38});
    // Counted once the drag has made the rows it needs; the jump to the far end must then do with
    // the same nodes.
    const size_t nodes = Census<Node>::count();
    player.tap(150, 50);
    EXPECT_THAT(picked, ElementsAre(2));
    EXPECT_EQ(list->selectedIndex(), -1) << "a tap on a row's button is not one on the row";
    player.tap(50, 150);
    EXPECT_EQ(list->selectedItem(), 3);

    list->scrollToIndex(9999);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"9997", "9998", "9999"}));
    EXPECT_EQ(Census<Node>::count(), nodes);
}

TEST(List, CoastsAfterAFlickSpringsBackAndObeysTheWheel) {
    Swatches player;
    const auto list = addNumberList({.gap = 10}, {200, 300}, 100);
    player.press({50, 280});
    // The finger moves up 30 at a time, from 250 to 130, and is lifted at its last place, so the
    // list has speed at release and has to coast on by itself.
    for (int y = 250; y > 100; y -= 30) player.moveTo({50, 1.0 * y});
    player.release({50, 130});
    const double atRelease = list->scrollPosition();
    player.wait(3s);
    EXPECT_GT(list->scrollPosition(), atRelease + 200);

    // The wheel, however far it turns, stops exactly at the top, whereas the drag after it pulls
    // the list beyond the top and it has to spring back.
    player.wheel({50, 50}, 1000);
    EXPECT_EQ(list->scrollPosition(), 0);
    player.drag({50, 10}, {50, 290});
    EXPECT_LT(list->scrollPosition(), 0);
    player.wait(2s);
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(Juggler::ins().size(), 0U);
}

TEST(List, TilesAndContainersPlaceWhatTheyHold) {
    Swatches player;
    // Two tiles need 5 + 200 + 20 + 200 + 5 = 430 of the 450 in width, so the third starts a new
    // row at x 5, y 5 + 90 + 30 = 125. The content is then 125 + 90 + 5 = 220 high, which leaves
    // 120 to scroll in a container of 100.
    const Layout tiles{.flow = Flow::Tiled, .gap = 20, .rowGap = 30, .padding = {5, 5, 5, 5}};
    const auto list = addNumberList(tiles, {450, 400}, 3);
    const auto container = player.stage.add<ScrollContainer>(tiles);
    container->setSize(450, 100);
    for (int i = 0; i < 3; ++i) container->content().add<Box>(200, 90);
    player.step();

    for (const Point place : {player.all<NumberRow>()[2]->position(), container->content().children()[2]->position()}) {
        EXPECT_EQ(place, (Point{5, 125}));
    }
    EXPECT_EQ(container->maxScrollPosition(), 120);
}

TEST(ScreenNavigator, KeepsOrDisposesScreensAlsoWhenASlideIsCutShort) {
    StageDriver player;
    const auto navigator = Stage::game().add<ScreenNavigator>();
    std::weak_ptr<Node> visit;
    int keptMade = 0;
    // The counter shows up in the label, so "home 1" at the end proves that the kept screen was
    // made once, though it is shown twice.
    navigator->addKeptScreen("home", [&] { return make<Label>("home " + std::to_string(++keptMade)); });
    navigator->addScreen("arena", [&] {
        const auto screen = make<Label>("arena");
        visit = screen;
        return screen;
    });

    navigator->showScreen("home");
    navigator->showScreen("arena");
    player.wait(0.1s);
    // A new screen slides in from the right. Going back before that slide is over brings the kept
    // one in from the left.
    EXPECT_GT(navigator->activeScreen()->x, 0);
    navigator->showScreen("home");
    EXPECT_LT(navigator->activeScreen()->x, 0);
    player.wait(0.4s);
    EXPECT_THAT(player.texts(), ElementsAre("home 1"));
    EXPECT_TRUE(visit.expired());
}

TEST(ScreenNavigator, AScreenThatLeadsOnAsItsSlideIsCutShortLeavesNoneBehind) {
    for (const std::string wanted : {"camp", "shop"}) {
        StageDriver player;
        const auto navigator = Stage::game().add<ScreenNavigator>();
        for (const std::string id : {"home", "arena", "camp", "shop"})
            navigator->addKeptScreen(id, [id] { return make<Label>(id); });
        navigator->showScreen("home");
        navigator->showScreen("arena");
        // Cutting the slide short completes it, so this handler asks for "camp" while
        // showScreen(wanted) is still at work. The outer call has to win, whether it wants the
        // same screen or another one.
        navigator->listen(*navigator->activeScreen(), ScreenNavigator::TRANSITION_COMPLETE,
                          [&] { navigator->showScreen("camp"); });

        navigator->showScreen(wanted);
        player.wait(1s);
        EXPECT_THAT(player.texts(), ElementsAre(wanted));
    }
}

TEST(PopUpManager, AModalPopupBlocksWhatLiesBelowUntilItIsGone) {
    StageDriver player;
    const auto below = Stage::game().add<Box>(640, 960);
    int taps = 0;
    below->listen(*below, Node::TAP, [&] { ++taps; });
    const auto popUp = make<Box>(200, 100);

    PopUpManager::addPopUp(popUp);
    // Adding the pop-up again must not add a second blocker, or the tap after its disposal would
    // still be stopped. It is centred on the stage: (640 - 200) / 2 = 220 and (960 - 100) / 2 =
    // 430.
    PopUpManager::addPopUp(popUp);
    EXPECT_EQ(popUp->position(), (Point{220, 430}));
    player.tap(10, 10);
    popUp->dispose();
    player.tap(10, 10);
    EXPECT_EQ(taps, 1);
}

TEST(DragDrop, DropsOnlyOnATargetThatAccepted) {
    // A drop target whose answer to dragEnter is fixed when it is made, and which counts the drops
    // that reach it.
    struct Slot : Box, DropTarget {
        explicit Slot(bool open) : Box(100, 100), accepts(open) {}
        bool dragEnter(Node& /*source*/) override { return accepts; }
        void drop(Node& /*source*/) override { ++drops; }
        bool accepts;
        int drops = 0;
    };
    StageDriver player;
    const auto source = Stage::game().add<Box>(100, 100);
    const auto open = Stage::game().addAt<Slot>({200, 0}, true);
    const auto closed = Stage::game().addAt<Slot>({400, 0}, false);
    std::vector<bool> outcomes;
    source->listen(*source, Node::TOUCH, [&](const Touch& touch) {
        if (touch.phase != TouchPhase::Moved) return;
        DragDrop::start(*source, touch, make<Box>(50, 50), {},
                        source->owned([&](bool dropped) { outcomes.push_back(dropped); }));
    });

    // The first drag ends over the closed slot at 400 to 500 and reports false, the second over
    // the open one at 200 to 300 and reports true.
    player.drag({50, 50}, {450, 50});
    player.drag({50, 50}, {250, 50});
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_EQ(open->drops, 1);
    EXPECT_EQ(closed->drops, 0);
}

} // namespace
} // namespace kordane
