#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// An announcement of the notice bar.
struct SysNotice {
    Number id = unset;
    std::string notice;
    std::string beginTime;
    std::string endTime;
    int isOnline = 0;
    int status = 0;
    Number beginTimeLong = unset;
    Number endTimeLong = unset;

    AMF_FIELDS(id, notice, beginTime, endTime, isOnline, status, beginTimeLong, endTimeLong)
};

} // namespace kordane
