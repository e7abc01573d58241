#pragma once

#include <optional>

#include "platform/display/Node.h"

namespace kordane {

/// The line of a result panel that tells what a fight has earned. Its origin is the middle of its top edge.
class EarningsLine : public Node {
public:
    void show(int money, int exp, std::optional<int> repute);
};

} // namespace kordane
