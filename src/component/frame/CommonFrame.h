#pragma once

#include <utility>

#include "component/assets/AssetUtil.h"
#include "platform/controls/ImageLoader.h"

namespace kordane {

/// The square frame of a campaign gate.
class CommonFrame : public Node {
public:
    CommonFrame() { setColor(1); }

    /// 1 for an ordinary gate, 2 and above for a boss.
    void setColor(int color) { _frameImg->setTexture(uiTexture(color > 1 ? "bFrame" : "cFrame")); }
    void setSource(Texture picture) { _img->setTexture(std::move(picture)); }

private:
    Ref<ImageLoader> _img = addAt<ImageLoader>({3, 3}, 108, 108);
    Ref<Image> _frameImg = add<Image>();
};

} // namespace kordane
