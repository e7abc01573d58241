#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/dic/PvpAward.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One ranked player of the arena.
struct PvpDTO {
    Number userId = unset;
    std::string name;
    Number heroId = unset; ///< the captain
    int userLevel = 0;
    int rank = 0; ///< 1 is the best
    int star = 0;
    int stage = 0;
    int upOrDown = 0; ///< non-zero when the rank went up
    Ref<PvpAward> pvpRankAward;
    Ref<PvpAward> pvpFightAward;
    int isBoxAwarded = 0;          ///< non-zero once the rank's box is claimed
    RefList<AwardItem> awardItems; ///< what the box held

    AMF_FIELDS(userId, name, heroId, userLevel, rank, star, stage, upOrDown, pvpRankAward, pvpFightAward, isBoxAwarded,
               awardItems)
};

} // namespace kordane
