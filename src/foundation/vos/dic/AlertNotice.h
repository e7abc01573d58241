#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// An alert notice or a help entry.
struct AlertNotice {
    Number id = unset;
    std::string title;
    std::string time;
    int shows = 0;
    int orders = 0;
    std::string content;
    int status = 0;

    AMF_FIELDS(id, title, time, shows, orders, content, status)
};

} // namespace kordane
