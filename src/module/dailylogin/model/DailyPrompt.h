#pragma once

#include <optional>

#include "platform/amf/Number.h"
#include "platform/core/Clock.h"

namespace kordane {

/// A showing of the daily-login popup on this device: on which day, and to whom.
struct DailyPrompt {
    int year = 0;
    int month = 0; ///< 0 to 11
    int day = 0;
    Number userId = unset;

    static DailyPrompt today(Number userId);
    /// The one that the local record names.
    static std::optional<DailyPrompt> last();
    /// Makes this the last one.
    void save() const;
};

/// Once a calendar day, and at once for another player than the last.
bool isPromptDue(const std::optional<DailyPrompt>& last, const DailyPrompt& now);

} // namespace kordane
