#pragma once

#include <string>

#include "component/assets/AssetUtil.h"
#include "platform/controls/ProgressBar.h"

namespace kordane {

/// A progress bar skinned by its texture key: "expBar" or "powerBar".
class CustomProgressBar : public ProgressBar {
public:
    CustomProgressBar(const std::string& textureKey, double barWidth, double barHeight)
        : ProgressBar(uiTexture(textureKey + "-track"), uiTexture(textureKey)) {
        setSize(barWidth, barHeight);
    }
};

} // namespace kordane
