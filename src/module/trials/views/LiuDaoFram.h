#pragma once

#include "component/assets/AssetUtil.h"
#include "module/trials/views/TrialFrame.h"
#include "platform/display/Image.h"

namespace kordane {

/// The six paths, which are a picture so far.
class LiuDaoFram : public TrialFrame {
public:
    LiuDaoFram() {
        const auto picture = addAt<Image>({SIZE.width / 2, SIZE.height / 2}, uiTexture("liudao"));
        picture->centrePivot();
        picture->setScale(1.43);
    }
};

} // namespace kordane
