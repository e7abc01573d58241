#pragma once

#include "component/assets/AssetUtil.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

// The two moving pictures that the line-up lessons add to their hints.

namespace kordane {

/// Blinks around the slot that is to be filled.
class BlinkingFrame : public Image {
public:
    BlinkingFrame() : Image(guideTexture("posSelected")) {
        touchable = false;
        tween(*this, 0.8s).to(Prop::Alpha, 0).repeat(FOREVER).yoyo();
    }
};

/// Shows a drag, over and over.
class GuideHand : public Image {
public:
    GuideHand(Point from, Point to, Seconds duration) : Image(guideTexture("guideHand")) {
        touchable = false;
        setPosition(from);
        tween(*this, duration).moveTo(to).repeat(FOREVER);
    }
};

} // namespace kordane
