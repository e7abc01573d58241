#pragma once

#include <vector>

#include "platform/display/Node.h"

namespace kordane {

/// What can be animated on a node. `Scale` stands for both of its axes.
enum class Prop { X, Y, Alpha, Scale, ScaleX, ScaleY, Rotation };

using NodeField = double Node::*;

inline std::vector<NodeField> fieldsOf(Prop prop) {
    switch (prop) {
        case Prop::X:
            return {&Node::x};
        case Prop::Y:
            return {&Node::y};
        case Prop::Alpha:
            return {&Node::alpha};
        case Prop::Scale:
            return {&Node::scaleX, &Node::scaleY};
        case Prop::ScaleX:
            return {&Node::scaleX};
        case Prop::ScaleY:
            return {&Node::scaleY};
        case Prop::Rotation:
            return {&Node::rotation};
    }
    return {};
}

} // namespace kordane
