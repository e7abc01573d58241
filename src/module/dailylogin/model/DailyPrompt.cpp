/*
 * Remembers in the device's local record on which day and to whom the popup was last shown, and
 * compares that with today. One record serves all players of the device, so save replaces the
 * previous player's.
 */
#include "module/dailylogin/model/DailyPrompt.h"

#include <tuple>

#include "platform/storage/LocalRecord.h"

namespace kordane {

DailyPrompt DailyPrompt::today(Number userId) {
    const LocalTime date = Clock::ins().today();
    return {date.year, date.month - 1, date.day, userId};
}

std::optional<DailyPrompt> DailyPrompt::last() {
    const auto read = [](std::string_view key) { return LocalRecord::ins().getNumber(key).value_or(unset); };
    if (!isSet(read("showY")) || !isSet(read("showM"))) return std::nullopt;
    return DailyPrompt{toInt(read("showY")), toInt(read("showM")), toInt(read("showD")), read("userId")};
}

void DailyPrompt::save() const {
    LocalRecord& record = LocalRecord::ins();
    record.set("showY", year);
    record.set("showM", month);
    record.set("showD", day);
    record.set("userId", userId);
    record.flush();
}

bool isPromptDue(const std::optional<DailyPrompt>& last, const DailyPrompt& now) {
    // Compares year, then month, then day: 31 January (0, 31) is before 1 February (1, 1). A
    // stored date later than today is not due for the same player.
    return !last || last->userId != now.userId ||
           std::tie(last->year, last->month, last->day) < std::tie(now.year, now.month, now.day);
}

} // namespace kordane
