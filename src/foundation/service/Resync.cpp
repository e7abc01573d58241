#include "foundation/service/Resync.h"

#include <utility>

#include "foundation/manager/TimerManager.h"
#include "platform/core/Log.h"

namespace kordane {

void Resync::teach(Holding holding, Fetch fetch) {
    teachInParts(holding, [fetch = std::move(fetch)](Callback<bool> settled, bool /*again*/) { fetch(settled); });
}

void Resync::teachInParts(Holding holding, FetchInParts fetch) {
    _kinds.at(static_cast<size_t>(holding)).fetch = std::move(fetch);
}

void Resync::ask(Holdings holdings) {
    if (holdings.empty()) return;
    ++_asked;
    for (size_t index = 0; index < HOLDING_KINDS; ++index) {
        const auto holding = static_cast<Holding>(index);
        if (!holdings.has(holding)) continue;
        Kind& kind = _kinds.at(index);
        if (!kind.fetch) {
            reportProblem("nobody fetches holding {}", index);
            continue;
        }
        kind.wanted = true;
        kind.again = false;
        if (!kind.inFlight && !kind.retry.active()) start(holding);
    }
}

bool Resync::settling() const {
    for (const Kind& kind : _kinds) {
        if (kind.wanted || kind.inFlight) return true;
    }
    return false;
}

bool Resync::settling(Holdings holdings) const {
    for (size_t index = 0; index < HOLDING_KINDS; ++index) {
        const Kind& kind = _kinds.at(index);
        if (holdings.has(static_cast<Holding>(index)) && (kind.wanted || kind.inFlight)) return true;
    }
    return false;
}

void Resync::start(Holding holding) {
    Kind& kind = _kinds.at(static_cast<size_t>(holding));
    kind.wanted = false;
    kind.inFlight = true;
    // Settles once, whichever way the fetch ends.
    auto once = std::make_shared<bool>(false);
    const bool wasStarting = std::exchange(_starting, true);
    kind.fetch(owned([this, holding, once](bool came) {
                   if (!std::exchange(*once, true)) settle(holding, came);
               }),
               std::exchange(kind.again, false));
    _starting = wasStarting;
}

void Resync::settle(Holding holding, bool came) {
    Kind& kind = _kinds.at(static_cast<size_t>(holding));
    kind.inFlight = false;
    if (came) {
        if (kind.wanted) start(holding);
        return;
    }
    // Only what did not come, unless something has asked anew meanwhile.
    kind.again = !kind.wanted;
    kind.wanted = true;
    kind.retry = TimerManager::regTimeEventHandler(*this, RETRY_PAUSE, [this, holding] {
        if (!_kinds.at(static_cast<size_t>(holding)).inFlight) start(holding);
    });
}

} // namespace kordane
