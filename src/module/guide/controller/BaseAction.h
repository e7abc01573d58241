#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/service/Resync.h"
#include "foundation/utils/AwardHoldings.h"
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

    /// What the lesson decides by, and so must hold as the server does before it starts: by default all that the last
    /// step's save may have brought.
    virtual Holdings needs() const { return AWARD_HOLDINGS; }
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
    /// After a call whose outcome is not known: waits as `awaitHoldings` does for those of the holdings that the call
    /// touched which tell its outcome, then goes on to `done` when `carriedOut` says the server did the call, and to
    /// `notDone` otherwise. Leading the player to the same call again could make them pay twice for it.
    void awaitOutcome(Holdings telling, std::function<bool()> carriedOut, const Continuation& done,
                      const Continuation& notDone);
    /// Shows no hole until the client has the server's word on these holdings, then goes on. After a few seconds it
    /// offers a tap, which asks for them at once; no call is sent again.
    void awaitHoldings(Holdings holdings, const Continuation& next);
    /// Closes the popups that the lesson's screens have opened.
    static void closePanels();

    /// Ends the lesson. If the save fails, a tap sends it again.
    void saveStep();

private:
    void dropMarks();
    void offerRetry(const Continuation& retry);
    void goOnOnceHeld(Holdings holdings, const Continuation& next);
    void restart();

    int _globalStep;
    Ref<Node> _marks;
};

} // namespace kordane
