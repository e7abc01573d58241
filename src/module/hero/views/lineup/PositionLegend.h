#pragma once

#include "component/assets/AssetUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"

namespace kordane {

/// The three pictures that explain the positions. At the stage's origin they lie over the editor's slots.
class PositionLegend : public Node {
public:
    PositionLegend() {
        touchable = false;
        addAt<Image>({15, 166}, uiTexture("frontPos"));
        addAt<Image>({8, 431}, uiTexture("leftPos"));
        addAt<Image>({481, 431}, uiTexture("rightPos"));
    }
};

} // namespace kordane
