/*
 * Checks when things end: listeners, callbacks and timers with their owner, an object dropped in
 * its own handler at the end of the frame, and services with their Scope, in reverse order of
 * creation. Tests that need services open a Scope of their own, so none passes state to the next.
 * A last test covers cutting and decoding UTF-8 text.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scope.h"
#include "platform/core/Timers.h"
#include "platform/core/Utf8.h"

namespace kordane {
namespace {

using testing::ElementsAre;

constexpr EventType<int> COUNTED{"counted"};

TEST(Ownership, ListenersAddedOrRemovedDuringASendDoNotHearIt) {
    EventDispatcher source;
    Owner owner;
    Owner removed;
    std::vector<std::string> heard;
    // The first send reaches this handler alone: it removes one listener and adds another, and
    // neither hears the send under way. Once this one is cancelled, the second send reaches just
    // the added listener.
    const Handle first = owner.listen(source, COUNTED, [&](int count) {
        heard.push_back("first " + std::to_string(count));
        removed.dispose();
        owner.listen(source, COUNTED, [&] { heard.emplace_back("added"); });
    });
    removed.listen(source, COUNTED, [&] { heard.emplace_back("removed"); });

    source.dispatch(COUNTED, 1);
    first.cancel();
    source.dispatch(COUNTED, 2);

    EXPECT_THAT(heard, ElementsAre("first 1", "added"));
}

TEST(Ownership, AnObjectDroppedInsideItsOwnHandlerLivesToTheEndOfTheFrame) {
    struct Panel : EventDispatcher {
        std::shared_ptr<int> content = std::make_shared<int>(7);
    };
    const Scope scope;
    auto panel = make<Panel>();
    const std::weak_ptr<int> content = panel->content;
    int read = 0;
    // self is a raw pointer because the handler drops the owning one; an owning copy in the
    // capture would keep the panel alive and prove nothing.
    panel->listen(*panel, COUNTED, [&, self = panel.get()] {
        panel.reset();
        read = *self->content;
    });

    panel->dispatch(COUNTED, 0);
    EXPECT_EQ(read, 7);
    Scope::releaseRetired();
    EXPECT_TRUE(content.expired());
}

TEST(Ownership, CallbacksAndTimersDieWithTheirOwner) {
    const Scope scope;
    auto& clock = Scope::install<Clock, ManualClock>();
    auto owner = make<Owner>();
    int calls = 0;
    const Callback<int> callback = owner->owned([&](int step) { calls += step; });
    setInterval(*owner, 1s, [&] { calls += 10; });
    const auto play = [&] {
        callback(1);
        clock.advanceMs(3500);
        Timers::ins().fireDue();
    };

    // The callback adds 1, and the 3.5 seconds span three whole intervals but add 10 just once,
    // which makes 11.
    play();
    EXPECT_EQ(calls, 11) << "a late timer fires once, not once for every interval missed";
    owner.reset();
    play();
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(Timers::ins().size(), 0U);
}

TEST(Ownership, AScopeEndsItsServicesLastFirstAndTheNextStartsClean) {
    struct Named {
        std::vector<int>* ended = nullptr;
        int name = 0;
        ~Named() {
            if (ended) ended->push_back(name);
        }
    };
    struct First : Named {};
    struct Second : Named {};
    std::vector<int> ended;
    {
        const Scope scope;
        Scope::get<First>().ended = &ended;
        Scope::get<Second>().ended = &ended;
        Scope::get<First>().name = 1;
        Scope::get<Second>().name = 2;
    }
    EXPECT_THAT(ended, ElementsAre(2, 1));
    const Scope next;
    EXPECT_EQ(Scope::get<First>().name, 0);
}

TEST(Utf8, CutsByCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(utf8::substr("a忍者😀b", 1, 3), "忍者😀");
    EXPECT_EQ(utf8::substr("忍", 4), "");
    // The sequence cut short becomes one replacement character and spares the letter after it. The
    // literal is split because the hex escape would otherwise take that letter as another digit.
    EXPECT_EQ(utf8::decode("\xE5\xBF"
                           "a\xC0\x80\xFF"),
              U"\uFFFDa\uFFFD\uFFFD");
}

} // namespace
} // namespace kordane
