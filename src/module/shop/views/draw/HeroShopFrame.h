#pragma once

#include "module/shop/views/draw/HeroShopItem.h"
#include "platform/amf/Value.h"

namespace kordane {

/// The shop's tab of the ninja selection. It shows the slots, and stages every draw.
class HeroShopFrame : public Node {
public:
    HeroShopFrame();

    /// The first list makes the slots; later ones redraw them.
    void showHeroShopList(const RefList<UserPveGate>& heros);

private:
    void playDraw(const amf::Value& won);

    RefList<HeroShopItem> _slots;
};

} // namespace kordane
