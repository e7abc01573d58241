#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// The hero camp's list of all the player's heroes.
class HeroFrame : public Node {
public:
    HeroFrame();
};

} // namespace kordane
