#pragma once

#include <numbers>

#include "component/assets/AssetUtil.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace kordane {

/// Where an arrow points; in the order of quarter turns.
enum class ArrowDirection { Down, Left, Up, Right };

/// An arrow that bounces towards its own origin.
class GuideArrow : public Node {
public:
    GuideArrow() {
        touchable = false;
        const auto picture = addAt<Image>({-26, -58}, guideTexture("guideArrow"));
        tween(*picture, 0.35s).to(Prop::Y, -76).repeat(FOREVER).yoyo();
    }

    void setDirection(ArrowDirection direction) { rotation = static_cast<int>(direction) * std::numbers::pi / 2; }
};

} // namespace kordane
