#pragma once

#include <optional>

#include "platform/amf/Number.h"
#include "platform/controls/ImageLoader.h"

namespace kordane {

struct Item;

/// The small square frame of list rows, award cells and strips. Its colour tells the rarity; in hero mode it also
/// shows the hero's type and stage.
class ItemFrame : public Box {
public:
    static constexpr double SIDE = 108;

    ItemFrame();

    /// An item's icon, outside hero mode; by default in the colour of its own star. Without a row the frame is empty.
    void showItem(const Ref<Item>& item, std::optional<int> star = {});
    /// A hero's icon, type and stage by the id of its dictionary row, in the colour of `star`.
    void showHero(Number heroId, int star);

    void setSource(Texture picture) { _img->setTexture(std::move(picture)); }
    void setColor(int color);

    bool isHero() const { return _heroParts->visible; }
    void setIsHero(bool hero) { _heroParts->visible = hero; }
    void setType(int type);
    void setStage(int stage);

private:
    Ref<ImageLoader> _img;
    Ref<Image> _frameImg;
    Ref<Node> _heroParts;
    Ref<Image> _heroStageFrame;
    Ref<Image> _heroTypeIcon;
};

} // namespace kordane
