#pragma once

#include "foundation/vos/dic/PveGate.h"
#include "platform/amf/Record.h"

namespace kordane {

/// The player's state at one gate. The hero shop sends its offers in this form too.
struct UserPveGate {
    Number id = unset;
    Number userId = unset;
    Number pveId = unset;
    Number pveGateId = unset;
    int star = 0;
    int todayCount = 0; ///< fights today
    Number updatedAt = unset;
    Number expiredAt = unset; ///< hero shop: when the free draws are refilled
    int isWin = 0;            ///< non-zero once won
    int isOpen = 0;           ///< non-zero when it may be fought
    Ref<PveGate> pveGate;
    int existGate = 0;
    int canFreeCount = 0;   ///< hero shop: free draws left
    int totalFreeCount = 0; ///< hero shop: what they are refilled to

    AMF_FIELDS(id, userId, pveId, pveGateId, star, todayCount, updatedAt, expiredAt, isWin, isOpen, pveGate, existGate,
               canFreeCount, totalFreeCount)
};

} // namespace kordane
