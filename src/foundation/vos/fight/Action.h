#pragma once

#include "foundation/vos/fight/From.h"
#include "foundation/vos/fight/To.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One thing that one combatant did.
struct Action {
    std::string name;
    Number id = unset; ///< 0 attack, -1 move, -2 death, -3 recovery, else the jutsu cast
    int type = 0;      ///< the effect of a jutsu, 1 to 18
    Ref<From> from;
    Ref<To> to;    ///< may be missing
    int round = 0; ///< set by the client: the round that it belongs to

    AMF_FIELDS(name, id, type, from, to, round)
};

} // namespace kordane
