#pragma once

#include "platform/amf/Value.h"

namespace kordane {

/// Turns a fight record into the fight model, the list of actions and the queue of pictures to load.
class FightDataParser {
public:
    static void parseFightData(const amf::Value& fightData);
    /// Forgets all that, and frees the pictures.
    static void cleanUp();
};

} // namespace kordane
