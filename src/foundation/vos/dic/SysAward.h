/*
 * Plain data for one award, joining its texts and item references with the values that qualify it.
 */
#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The definition of a task award.
struct SysAward {
    Number id = unset;
    std::string title;
    std::string description;
    Number itemId = unset;
    Number itemGroupId = unset; ///< picks the icon; see ItemConst
    std::string awards;
    int amount = 0;
    int conType = 0;
    int conLevel = 0;
    int conVipLevel = 0;
    Number conPveGateId = unset;
    // Both dates are text, so they have to be parsed before they can be compared with a clock.
    std::string conDateBegin;
    std::string conDateEnd;
    // Held as a string although id is a Number, so matching the two takes a conversion.
    std::string nextSysAwardId;
    int status = 0;
    int conTotalMoney = 0;
    int defaultShow = 0;
    Number vipCardId = unset;

    AMF_FIELDS(id, title, description, itemId, itemGroupId, awards, amount, conType, conLevel, conVipLevel,
               conPveGateId, conDateBegin, conDateEnd, nextSysAwardId, status, conTotalMoney, defaultShow, vipCardId)
};

} // namespace kordane
