#pragma once

#include <string>

#include "platform/net/HttpTransport.h"

namespace kordane {

/// Sends pings to one address and forgets them.
class StatisticsSender {
public:
    explicit StatisticsSender(std::string requestUrl) : _requestUrl(std::move(requestUrl)) {}

    void sendStatistics(const std::string& query) const { HttpTransport::ins().get(_requestUrl + "?" + query); }

private:
    std::string _requestUrl;
};

} // namespace kordane
