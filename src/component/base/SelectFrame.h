/*
 * A frame that fades to 0.15 alpha and back, half a second each way, without end, and leaves
 * touches to what lies under it.
 */
#pragma once

#include "component/assets/AssetUtil.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace kordane {

/// The pulsing highlight around whatever is selected.
class SelectFrame : public Scale9Image {
public:
    explicit SelectFrame(double frameWidth = 120, double frameHeight = 120)
        : Scale9Image(uiTexture("selectWraper"), frameWidth, frameHeight) {
        touchable = false;
        tween(*this, 0.5s).to(Prop::Alpha, 0.15).repeat(FOREVER).yoyo();
    }
};

} // namespace kordane
