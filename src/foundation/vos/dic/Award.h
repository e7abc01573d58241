#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "platform/amf/Record.h"

namespace kordane {

/// A set of rewards. The client only carries it.
struct Award {
    Number id = unset;
    std::string description;
    Number awardGroupId = unset;
    int status = 0;
    RefList<AwardItem> awardItems;

    AMF_FIELDS(id, description, awardGroupId, status, awardItems)
};

} // namespace kordane
