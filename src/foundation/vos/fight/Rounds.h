#pragma once

#include "foundation/vos/fight/Round.h"
#include "platform/amf/Record.h"

namespace kordane {

/// A list of rounds. The client only carries it.
struct Rounds {
    RefList<Round> rounds;

    AMF_FIELDS(rounds)
};

} // namespace kordane
