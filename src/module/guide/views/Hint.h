#pragma once

#include <optional>
#include <string>

#include "component/hint/GuideArrow.h"

namespace kordane {

/// What the guide lays over the screen at one moment, in stage coordinates. What is left out is taken away.
struct Hint {
    struct Arrow {
        Point tip;
        ArrowDirection direction;
    };

    struct Speech {
        double top;
        std::string markup;
    };

    std::optional<Rect> hole{};
    std::optional<Arrow> arrow{};
    std::optional<Speech> speech{};
    double dimming = 0.4;
};

} // namespace kordane
