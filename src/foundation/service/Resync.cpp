/*
 * Keeps a small state machine for each holding, which fetches it until it has come, and a record
 * of the latest calls booked into it. `ask` and `doubt` go through `want` to `start`; the fetch
 * reports to `settle`, which starts another, sets a timer for a retry or a look, or lets the
 * holding rest. A holding has at most one fetch out, and requests made meanwhile only raise
 * `wanted`. Sends and bookings draw stamps from one counter, so a larger stamp is a later one.
 */
#include "foundation/service/Resync.h"

#include <algorithm>
#include <utility>

#include "foundation/manager/TimerManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace kordane {

void Resync::teach(Holding holding, Fetch fetch) {
    // A plain fetch knows no parts, so a retry brings the whole holding again.
    teachInParts(holding, [fetch = std::move(fetch)](Callback<bool> settled, bool /*again*/) { fetch(settled); });
}

void Resync::teachInParts(Holding holding, FetchInParts fetch) {
    kind(holding).fetch = std::move(fetch);
}

void Resync::ask(Holdings holdings) {
    if (holdings.empty()) return;
    ++_asked;
    forEach(holdings, [this](Holding holding, Kind& kind) {
        if (!kind.fetch) {
            reportProblem("nobody fetches holding {}", static_cast<int>(holding));
            return;
        }
        // Whoever asks anew needs every part, so the next fetch must not skip those that came
        // before.
        kind.again = false;
        want(holding);
    });
}

void Resync::doubt(Holdings holdings) {
    ask(holdings);
    forEach(holdings, [this](Holding holding, Kind& kind) {
        if (!kind.fetch) return;
        kind.watchLeft = WATCH;
        kind.lookPause = FIRST_LOOK;
        // A look that was due is overtaken by the fetch just asked for, after which the looks start again.
        if (kind.look.active()) {
            kind.look.cancel();
            want(holding);
        }
    });
}

void Resync::askNow(Holdings holdings) {
    forEach(holdings, [this](Holding holding, Kind& kind) {
        if (!kind.wanted || kind.inFlight) return;
        // Left running, the timer could fetch once more after this try.
        kind.retry.cancel();
        kind.pause = RETRY_PAUSE;
        start(holding);
    });
}

void Resync::heard() {
    const int64_t soon = Clock::ins().uptimeMs() + RETRY_PAUSE.count();
    for (size_t index = 0; index < HOLDING_KINDS; ++index) {
        Kind& kind = _kinds.at(index);
        // A fetch that is out may be what was answered, and its own refusal says nothing of the server being back.
        if (kind.inFlight) continue;
        kind.pause = RETRY_PAUSE;
        // Only brings a retry forward: one due in 40 seconds moves to 1.5, one due in 1 stays.
        // Frequent answers therefore cannot keep putting it off.
        if (kind.retry.active() && kind.retryDueMs > soon) retryAfter(static_cast<Holding>(index), RETRY_PAUSE);
    }
}

bool Resync::settling() const {
    return std::ranges::any_of(_kinds, [](const Kind& kind) { return kind.wanted || kind.inFlight; });
}

bool Resync::settling(Holdings holdings) const {
    return anyOf(holdings, [](const Kind& kind) { return kind.wanted || kind.inFlight; });
}

bool Resync::inDoubt(Holdings holdings) const {
    return anyOf(holdings, [](const Kind& kind) {
        // During the wait for the last look `watchLeft` is already zero, so the timer has to count
        // as well.
        return kind.wanted || kind.inFlight || kind.watchLeft > std::chrono::milliseconds::zero() || kind.look.active();
    });
}

void Resync::booked(Holdings holdings, Stamp sent) {
    forEach(holdings, [sent](Holding, Kind& kind) { kind.newestBooked = std::max(kind.newestBooked, sent); });
}

bool Resync::olderThanBooked(Holdings holdings, Stamp sent, int part) const {
    return anyOf(holdings, [sent, part](const Kind& kind) {
        const auto same = kind.newestReplaced.find(part);
        // With a deed booked from call 7, a list asked for by call 5 is too old; a replacement
        // counts only against the same part.
        return kind.newestBooked > sent || (same != kind.newestReplaced.end() && same->second > sent);
    });
}

bool Resync::replacedSince(Holdings holdings, Stamp sent) const {
    return anyOf(holdings, [sent](const Kind& kind) { return kind.replacedAt > sent; });
}

void Resync::replaced(Holdings holdings, Stamp sent, int part) {
    const Stamp now = stamp();
    forEach(holdings, [sent, part, now](Holding, Kind& kind) {
        Stamp& newest = kind.newestReplaced[part];
        newest = std::max(newest, sent);
        // The time of booking, not of sending: a fetch sent at 4 and booked at 9 counts as later
        // than a call sent at 6.
        kind.replacedAt = now;
    });
}

void Resync::want(Holding holding) {
    Kind& wanted = kind(holding);
    wanted.wanted = true;
    // Otherwise `settle` or the waiting retry picks the wish up, so asking often does not shorten
    // the pauses.
    if (!wanted.inFlight && !wanted.retry.active()) start(holding);
}

void Resync::start(Holding holding) {
    Kind& started = kind(holding);
    // The flags change before the fetch runs, because a command with nothing to ask settles before
    // it returns.
    started.wanted = false;
    started.inFlight = true;
    started.look.cancel();
    ++_fetches;
    // Settles once, whichever way the fetch ends.
    auto once = std::make_shared<bool>(false);
    started.fetch(owned([this, holding, once](bool came) {
                      if (!std::exchange(*once, true)) settle(holding, came);
                  }),
                  std::exchange(started.again, false));
}

void Resync::settle(Holding holding, bool came) {
    Kind& settled = kind(holding);
    settled.inFlight = false;
    if (came) {
        settled.pause = RETRY_PAUSE;
        // Asked for while the fetch was out, so this answer may be too old; looks wait until a
        // fetch ends with nothing further wanted.
        if (settled.wanted) {
            start(holding);
        } else if (settled.watchLeft > std::chrono::milliseconds::zero()) {
            lookLater(holding);
        }
        return;
    }
    // Only what did not come, unless something has asked anew meanwhile.
    settled.again = !settled.wanted;
    settled.wanted = true;
    // Failures in a row wait 1.5, 3, 6, 12, 24, 48 and then 60 seconds each.
    retryAfter(holding, settled.pause);
    settled.pause = std::min(settled.pause * 2, LONGEST_PAUSE);
}

void Resync::retryAfter(Holding holding, std::chrono::milliseconds pause) {
    kind(holding).retry.cancel();
    kind(holding).retryDueMs = Clock::ins().uptimeMs() + pause.count();
    kind(holding).retry = TimerManager::regTimeEventHandler(*this, pause, [this, holding] {
        if (!kind(holding).inFlight) start(holding);
    });
}

void Resync::lookLater(Holding holding) {
    Kind& watched = kind(holding);
    // Looks follow pauses of 2, 4 and 8 seconds, seven of 15 and a last one of 1, which uses up
    // the 120. Time spent fetching is not counted.
    const auto pause = std::min(watched.lookPause, watched.watchLeft);
    watched.watchLeft -= pause;
    watched.lookPause = std::min(watched.lookPause * 2, LONGEST_LOOK);
    watched.look = TimerManager::regTimeEventHandler(*this, pause, [this, holding] { want(holding); });
}

} // namespace kordane
