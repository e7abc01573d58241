#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// The hero camp's list of souls, in the model's order.
class SoulFrame : public Node {
public:
    SoulFrame();
};

} // namespace kordane
