#pragma once

#include "foundation/vos/dic/SysAward.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One task award of the player.
struct UserSysAward {
    Number id = unset;
    Number userId = unset;
    Number sysAwardId = unset; ///< sent to claim it
    Number createdAt = unset;
    int isCanAward = 0; ///< non-zero when it can be claimed
    Ref<SysAward> sysAward;

    AMF_FIELDS(id, userId, sysAwardId, createdAt, isCanAward, sysAward)
};

} // namespace kordane
