#pragma once

#include "component/frame/ItemFrame.h"
#include "foundation/model/FightHeroPosData.h"
#include "platform/controls/List.h"

namespace kordane {

/// One tile of the home's line-up strip: a hero, or an empty place.
class HomeHeroListItemRenderer : public ItemRenderer<Ref<FightHeroPosData>> {
public:
    /// Bubbles; the tile's hero, if it has one.
    static constexpr EventType<Ref<UserHero>> TRIGGERED{"triggered"};

    HomeHeroListItemRenderer();

private:
    void commitData() override;

    Ref<ItemFrame> _itemFrame;
    Ref<Image> _mark;
};

} // namespace kordane
