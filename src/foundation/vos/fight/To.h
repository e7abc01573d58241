#pragma once

#include "foundation/vos/fight/Target.h"
#include "platform/amf/Record.h"

namespace kordane {

/// The receiving side of an action.
struct To {
    /// The key of an empty slot: -1 on the wire.
    static constexpr uint32_t NOBODY = UINT32_MAX;

    uint32_t key = 0; ///< of a move, who stands in the destination slot
    RefList<Target> targets;

    AMF_FIELDS(key, targets)
};

} // namespace kordane
