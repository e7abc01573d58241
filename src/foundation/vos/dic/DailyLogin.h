#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One day of the daily-login award.
struct DailyLogin {
    Number id = unset;
    int day = 0;
    int amount = 0;
    Number itemGroupId = unset; ///< picks the icon; see ItemConst
    std::string awards;
    int status = 0;
    bool canGet = false; ///< set by the client: it can be taken now
    bool hasGot = false; ///< set by the client: it has been taken

    AMF_FIELDS(id, day, amount, itemGroupId, awards, status, canGet, hasGot)
};

} // namespace kordane
