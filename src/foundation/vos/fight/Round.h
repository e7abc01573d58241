#pragma once

#include "foundation/vos/fight/Action.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One round of a fight.
struct Round {
    RefList<Action> actions;
    int round = 0; ///< from 1

    AMF_FIELDS(actions, round)
};

} // namespace kordane
