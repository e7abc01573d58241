#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One filled position of a line-up, as it is sent to the server.
struct Embattle {
    Number userId = unset; ///< the hero's owner
    Number friendId = unset;
    Number userHeroId = unset; ///< unset for the partner
    int position = 0;          ///< 1 to 8

    AMF_FIELDS(userId, friendId, userHeroId, position)
};

} // namespace kordane
