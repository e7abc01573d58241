#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One line of a sweep's result.
struct CleanOut {
    std::string pveGateName;
    int goldMoney = 0;
    int exp = 0;
    RefList<AwardItem> awardItems;

    AMF_FIELDS(pveGateName, goldMoney, exp, awardItems)
};

} // namespace kordane
