#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/utils/StatisticsSender.h"
#include "platform/core/Scope.h"

namespace kordane {

/// Reports the steps of a player's first minutes, so that the operators can count how far players get. Events and
/// values may hold a server's fault text, so they are percent-encoded.
class GameStatisticsUtil {
public:
    static GameStatisticsUtil& ins() { return Scope::get<GameStatisticsUtil>(); }

    /// A second call keeps the first address.
    void initStatistics(std::string userId, std::string platform, std::string pingUrl);
    void setUserId(std::string userId) { _userId = std::move(userId); }

    /// With the device's time in milliseconds as the value.
    void sendInitStatistics(std::string_view event) const;
    void sendInitStatistics(std::string_view event, std::string_view value) const;
    void sendGuideStatistics(std::string_view event, std::string_view value);
    void sendBtnClickNum(std::string_view event, std::string_view value) const;
    void sendErrorStatistics(std::string_view event, std::string_view value) const;

    bool enabledPing = false;
    int64_t stepCurrentTime = 0; ///< of the previous guide ping; while 0, guide pings carry no duration

private:
    void sendStatistics(std::string_view category, std::string_view event, std::string_view value,
                        std::string_view furtherPairs = {}) const;

    std::optional<StatisticsSender> _sender;
    std::string _userId;
    std::string _platform;
};

} // namespace kordane
