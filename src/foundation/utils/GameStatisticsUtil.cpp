/*
 * Builds the query string of a ping and hands it to the sender. The public methods differ in their
 * category and all end in the private sendStatistics, which drops pings until enabledPing is set
 * and initStatistics has made the sender. Guide pings also carry the time since the previous one.
 */
#include "foundation/utils/GameStatisticsUtil.h"

#include <utility>

#include <fmt/core.h>

#include "foundation/consts/AnalyticsCode.h"
#include "platform/core/Clock.h"
#include "platform/net/Url.h"

namespace kordane {

void GameStatisticsUtil::initStatistics(std::string userId, std::string platform, std::string pingUrl) {
    if (!_sender) _sender.emplace(std::move(pingUrl));
    _userId = std::move(userId);
    _platform = std::move(platform);
}

void GameStatisticsUtil::sendInitStatistics(std::string_view event) const {
    sendInitStatistics(event, std::to_string(Clock::ins().epochMs()));
}

void GameStatisticsUtil::sendInitStatistics(std::string_view event, std::string_view value) const {
    sendStatistics(AnalyticsCode::INIT_CATEGORY, event, value);
}

void GameStatisticsUtil::sendGuideStatistics(std::string_view event, std::string_view value) {
    std::string duration;
    // A start time of 0 is not replaced here, so measuring begins only once stepCurrentTime has
    // been set from outside.
    if (stepCurrentTime != 0) {
        const int64_t now = Clock::ins().epochMs();
        // Reads the old time and stores the new one in one step: a ping at 5000 after one at 2000
        // gives "&time=3000" and leaves 5000 for the next. The time moves on even if the ping is
        // then dropped.
        duration = fmt::format("&time={}", now - std::exchange(stepCurrentTime, now));
    }
    sendStatistics(AnalyticsCode::GUIDE_CATEGORY, event, value, duration);
}

void GameStatisticsUtil::sendBtnClickNum(std::string_view event, std::string_view value) const {
    sendStatistics(AnalyticsCode::BTN_CLICK_NUM, event, value);
}

void GameStatisticsUtil::sendErrorStatistics(std::string_view event, std::string_view value) const {
    sendStatistics(AnalyticsCode::ERROR_CATEGORY, event, value);
}

void GameStatisticsUtil::sendStatistics(std::string_view category, std::string_view event, std::string_view value,
                                        std::string_view furtherPairs) const {
    if (!enabledPing || !_sender) return;
    // The further pairs are appended as they are, so they must bring their own leading "&" and be
    // encoded already.
    _sender->sendStatistics(fmt::format("userId={}&platform={}&category={}&event={}&value={}{}", percentEncode(_userId),
                                        percentEncode(_platform), category, percentEncode(event), percentEncode(value),
                                        furtherPairs));
}

} // namespace kordane
