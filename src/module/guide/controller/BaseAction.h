#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/utils/GUtil.h"
#include "module/guide/controller/IGuideAction.h"
#include "module/guide/views/Hint.h"

namespace kordane {

/// What the steps share: showing hints, waiting for the player, saving, and the ways out of a hint that leads
/// nowhere. The mask leaves the player only one thing to do, so a step must never wait for what cannot come.
class BaseAction : public IGuideAction, public Owner {
public:
    void start() final;
    void stop() final;

protected:
    using Continuation = std::function<void()>;
    using enum ArrowDirection;

    explicit BaseAction(int globalStep) : _globalStep(globalStep) {}

    /// Subscribes to the triggers.
    virtual void initEvent() {}
    /// Shows the first hint.
    virtual void enterStep() = 0;
    /// Undoes what the step has set up apart from its hints.
    virtual void removeComponent() {}

    /// Replaces the hint before, with its marks and whatever waited on it.
    void show(const Hint& hint);
    /// Lies above the current hint and goes with it; so does whatever it owns.
    Node& marks() { return *_marks; }

    template <class Data, class Handler>
    void on(EventType<Data> trigger, Handler handler) {
        listen(EventBus::ins(), trigger, std::move(handler));
    }

    template <class... Args>
    static Hint::Speech say(double top, std::string_view textKey, const Args&... args) {
        return {top, GUtil::text(textKey, args...)};
    }

    // Each of these waits for as long as the current hint is shown.

    void awaitTap(const Continuation& next);
    /// A player who has slipped into another screen while the home slid past the hole is brought back.
    void awaitScreen(std::string_view screenId, const Continuation& next);
    /// For the line-up that is being saved; if that fails, a tap sends it again.
    void awaitLineUpSaved(const Continuation& next);

    /// For a hint over a list that its screen fetches as it opens, by the calls named as on the wire, such as
    /// "pveClient.listUserPveGates". Should such a fetch fail, the list never comes; a tap then plays the step again
    /// from the home, which fetches it again. The failure of any other call is not this hint's business.
    void restartIfFetchFails(const std::vector<std::string_view>& fetches);
    /// Runs `failed` when the call so named fails, for as long as the current hint is shown.
    void onCallFailed(std::string_view call, const Continuation& failed);
    /// After a call whose outcome is not known: shows no hole until the client has the server's word again, then goes
    /// on to `done` when `carriedOut` says the server did the call, and to `notDone` otherwise. Leading the player to
    /// the same call again could make them pay twice for it.
    void awaitOutcome(std::function<bool()> carriedOut, const Continuation& done, const Continuation& notDone);

    /// Ends the lesson. If the save fails, a tap sends it again.
    void saveStep();

private:
    void dropMarks();
    void offerRetry(const Continuation& retry);
    void restart();

    int _globalStep;
    Ref<Node> _marks;
};

} // namespace kordane
