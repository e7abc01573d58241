#pragma once

#include <algorithm>

#include "component/assets/AssetUtil.h"
#include "platform/display/Image.h"

namespace kordane {

/// A row of stars: a rarity out of 6, or a gate's stars out of 3.
class StarItem : public Node {
public:
    static constexpr double STAR_SIDE = 31;

    explicit StarItem(int total = 6) : _total(total) {
        touchable = false;
        add<TiledImage>(uiTexture("starIconBg"), STAR_SIDE * total, STAR_SIDE);
        _starImg = add<TiledImage>(uiTexture("starIcon"), 0, STAR_SIDE);
    }

    int star() const { return _star; }

    void setStar(int count) {
        _star = std::clamp(count, 0, _total);
        _starImg->setWidth(STAR_SIDE * _star);
    }

private:
    int _total;
    int _star = 0;
    Ref<TiledImage> _starImg;
};

} // namespace kordane
